"""The two programs, run as their users run them. PEMBERLIN_BUILD names the build folder."""

import contextlib
import http.server
import json
import os
import shutil
import ssl
import struct
import subprocess
import tempfile
import threading
import time
import unittest
import zlib
from pathlib import Path

BUILD = Path(os.environ["PEMBERLIN_BUILD"]).resolve()
NO_DISPLAY = {name: value for name, value in os.environ.items()
              if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}


def run(*words, **options):
    return subprocess.run([str(word) for word in words], text=True, capture_output=True, timeout=300, **options)


def drive(commands, *options):
    done = run(BUILD / "pemberlin-drive", *options, input="\n".join(commands) + "\n", env=NO_DISPLAY)
    assert done.returncode == 0, done.stderr
    return [json.loads(line) for line in done.stdout.splitlines()]


def tap(x, y):
    return [f"touch began {x} {y}", f"touch ended {x} {y}"]


def png_rows(path):
    """The red, green and blue bytes of each row of an 8-bit RGB or RGBA picture."""
    data, at, chunks = Path(path).read_bytes(), 8, {}
    while at < len(data):
        size, kind = struct.unpack_from(">I4s", data, at)
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + size]
        at += 12 + size
    width, height, _, colour_type = struct.unpack_from(">IIBB", chunks[b"IHDR"])
    step = {2: 3, 6: 4}[colour_type]
    raw, stride, above, rows = zlib.decompress(chunks[b"IDAT"]), width * step, bytearray(width * step), []
    for y in range(height):
        kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left, up, up_left = (row[x - step], above[x], above[x - step]) if x >= step else (0, above[x], 0)
            if kind == 4:
                guess = left + up - up_left
                left = min((left, up, up_left), key=lambda near: abs(guess - near))
            row[x] = (row[x] + (0, left, up, (left + up) // 2, left)[kind]) & 255
        rows.append((bytes(row[0::step]), bytes(row[1::step]), bytes(row[2::step])))
        above = row
    return rows


class InFolder(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))


class Drive(InFolder):
    def test_the_same_clock_and_commands_give_the_same_answers_and_frame(self):
        shot = self.folder / "a frame.png"
        commands = ["wait 4000", *tap(256, 260), "wait 9000", *tap(256, 200), "wait 900", "scene", f"shot {shot}"]
        first, second, other = ((drive(commands, "--clock", clock), shot.read_bytes()) for clock in (5, 5, 99))
        self.assertEqual(first[0][-1]["state"], "game")
        self.assertTrue(first == second)
        self.assertNotEqual(first[0], other[0])
        self.assertEqual(struct.unpack(">II", first[1][16:24]), (1024, 768))

    def test_answers_tell_what_is_seen_and_heard(self):
        short, waited, scene = drive(["wait 20", "wait 366", "scene"])
        self.assertAlmostEqual(short["now"], 2000 / 60, 3)
        self.assertIn({"at": 16.666667, "sound": "Audio/logoVO.mp3", "channel": 14, "volume": 1}, short["events"])
        self.assertEqual(waited, {"now": 400, "state": "title", "input": False, "events": []})
        self.assertEqual(scene["scene"][-1], {"image": "Images/UI/logoText.png", "x": 260.3, "y": 272, "width": 108,
                                              "height": 80, "rotation": 0, "alpha": 0.5, "tint": [1, 1, 1]})
        self.assertEqual(scene["channels"]["14"], {"sound": "Audio/logoVO.mp3", "volume": 1})
        self.assertEqual(set(scene["live"]), {"objects", "timers", "tweens", "listeners"})

    def test_a_line_it_cannot_read_is_answered_with_an_error_and_changes_nothing(self):
        bad = ["", "dance", "wait", "wait -1", "wait nan", "wait 1e99", "wait 5 6", "touch began 1", "touch held 1 1",
               "key down a", "axis x far", "scene now", f"shot {self.folder}/no/folder.png"]
        *errors, last = drive(bad + ["wait 0"])
        self.assertEqual([list(answer) for answer in errors], [["error"]] * len(bad))
        self.assertEqual(last["now"], 0)


class Https(InFolder):
    """The real client against a server that serves the promotion document, or misbehaves, as the id says."""

    def setUp(self):
        super().setUp()
        self.certificate, key = self.folder / "certificate.pem", self.folder / "key.pem"
        run("openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj",
            "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", self.certificate, check=True)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(self.certificate, key)
        self.plain_port = self.serve(None)
        self.port = self.serve(context)

    def serve(self, context):
        test = self
        document = (BUILD / "resources/zephlyDefaults.txt").read_bytes().replace(b"more-games", b"served")

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                name = Path(self.path).stem
                moved = {"moved": f"https://127.0.0.1:{test.port}", "downgraded": f"http://127.0.0.1:{test.plain_port}"}
                body = document + b" " * (30_000_000 if name == "huge" else 0)
                self.send_response(302 if name in moved else 200)
                self.send_header("Location", moved.get(name, "") + "/good.js")
                self.send_header("Content-Length", len(body) + (name == "cut"))
                self.end_headers()
                with contextlib.suppress(OSError):
                    self.wfile.write(body)

            def log_message(self, *_):
                pass

        server = self.enterContext(http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler))
        if context:
            server.socket = context.wrap_socket(server.socket, server_side=True)
        threading.Thread(target=server.serve_forever, args=(0.02,)).start()
        self.addCleanup(server.shutdown)
        return server.server_address[1]

    def arrives(self, promo_id, host=None, trusted=True):
        documents = Path(tempfile.mkdtemp(dir=self.folder))
        [answer] = drive(["wait 15000"], "--documents", documents, "--promo-id", promo_id, "--promo-host",
                         host or f"https://127.0.0.1:{self.port}", *(["--ca-file", self.certificate] * trusted))
        self.assertTrue(answer["input"])
        return "served" in (documents / "zephlySettings.txt").read_text()

    def test_only_a_whole_answer_of_a_modest_size_from_a_trusted_peer_arrives(self):
        self.assertEqual({name: self.arrives(name) for name in ("good", "moved", "downgraded", "huge", "cut")},
                         {"good": True, "moved": True, "downgraded": False, "huge": False, "cut": False})
        self.assertFalse(self.arrives("good", trusted=False))
        self.assertFalse(self.arrives("good", f"https://localhost:{self.port}"))
        self.assertFalse(self.arrives("good", f"http://127.0.0.1:{self.plain_port}"))


class BadStart(InFolder):
    def test_each_ends_with_one_clear_line(self):
        game = BUILD / "pemberlin"
        homeless = shutil.copy(game, self.folder)
        cases = {"--loud": [game, "--loud"], "toaster": [game, "--device", "toaster"], "resource folder": [homeless],
                 "no display": [game, "--documents", self.folder], "fridge": [BUILD / "pemberlin-drive", "--device", "fridge"]}
        for reason, words in cases.items():
            with self.subTest(reason):
                done = run(*words, env=NO_DISPLAY | {"SDL_VIDEODRIVER": "x11", "XDG_DATA_HOME": str(self.folder)})
                self.assertIn(done.returncode, (1, 2))
                self.assertRegex(done.stderr, rf"\Apemberlin.*{reason}.*\n\Z")


class Window(InFolder):
    """The installed game on a virtual display, with no audio device."""

    def start(self, *words, **options):
        process = self.enterContext(subprocess.Popen([str(word) for word in words], text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def open_display(self, width, height):
        """Starts a virtual display, and returns the environment in which the game shows on it."""
        server = self.start("Xvfb", "-displayfd", 1, "-screen", 0, f"{width}x{height}x24", "-fbdir", self.folder,
                            "-noreset", stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        # The window system's libraries keep some memory to the end.
        return NO_DISPLAY | {"DISPLAY": ":" + server.stdout.readline().strip(), "SDL_AUDIODRIVER": "none",
                             "XDG_DATA_HOME": str(self.folder / "data"), "ASAN_OPTIONS": "detect_leaks=0"}

    def screen(self):
        """Like `png_rows`, for the whole virtual display."""
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header_size, width, height, bytes_per_row, colour_count = struct.unpack_from(">I12xII24xI24xI", dump)
        start = header_size + 12 * colour_count
        rows = (dump[start + y * bytes_per_row:][:4 * width] for y in range(height))
        return [(row[2::4], row[1::4], row[0::4]) for row in rows]

    def wait_for(self, what, condition):
        deadline = time.monotonic() + 120
        while not condition():
            self.assertIsNone(self.game.poll(), f"the game ended before {what}")
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            time.sleep(0.01)

    def test_it_fades_the_logo_in_as_the_drive_draws_it_follows_a_resize_gives_a_star_to_the_mouse_and_ends(self):
        logo = self.folder / "logo.png"
        drive(["wait 1000", f"shot {logo}"], "--device", "tablet")
        drawn = png_rows(logo)
        run("cmake", "--install", BUILD, "--prefix", self.folder, check=True)
        self.assertTrue((self.folder / "share/applications/pemberlin.desktop").exists())
        environment = self.open_display(1024, 768)
        self.game = self.start(self.folder / "bin/pemberlin", "--device", "tablet", env=environment)

        def xdotool(*words):
            run("xdotool", *words, env=environment, check=True)

        # The blue of the sun's face, from the white behind it to its own, as it fades in.
        blues = []

        def is_the_drawn_logo():
            screen = self.screen()
            blues.append(screen[274][2][512])
            return screen == drawn

        def a_star_is_saved():
            for x, y in ((256, 260), (345, 200)):  # Play, and the first lesson's numeral
                xdotool("mousemove", 512 + x, y, "click", 1)
                time.sleep(0.1)
            record = self.folder / "data/pemberlin/savedData.txt"
            return record.exists() and any(json.loads(record.read_text()).get("gameMeterProgress", []))

        self.wait_for("the logo as pemberlin-drive draws it", is_the_drawn_logo)
        self.assertTrue(any(drawn[274][2][512] < blue < 255 for blue in blues), blues)
        xdotool("search", "--name", "Pemberlin", "windowmove", 512, 0, "windowsize", 512, 384)
        self.wait_for("a star", a_star_is_saved)
        self.game.terminate()
        self.assertEqual(self.game.wait(60), 0)

    def test_full_screen_fills_the_display_and_a_home_that_takes_no_files_only_costs_the_progress(self):
        unwritable = self.folder / "a file"
        unwritable.touch()
        environment = self.open_display(1280, 800) | {"XDG_DATA_HOME": str(unwritable)}
        self.game = self.start(BUILD / "pemberlin", "--fullscreen", "--device", "tablet", env=environment)

        def shows_between_bars(top_left):  # a 4:3 picture is 1067 pixels wide at this height
            def colour(x, y):
                return tuple(channel[x] for channel in screen[y])
            screen = self.screen()
            black = (0, 0, 0)
            return (colour(40, 400) == colour(1240, 400) == black and colour(1150, 796) != black
                    and top_left(colour(130, 3)))

        self.wait_for("the logo between bars", lambda: shows_between_bars(lambda colour: colour == (255, 255, 255)))
        self.wait_for("the title card's sky", lambda: shows_between_bars(lambda colour: min(colour) < 250 < colour[2]))
