// pemberlin-bench: how fast the game starts, steps and draws, and how much memory it needs, over the whole
// course as the test player plays it.
#include "host/deviceProfiles.h"
#include "player/course.h"
#include "player/records.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>
#include <utility>

namespace pemberlin {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double, std::milli>;

/// How long ago the kernel started this process.
Duration sinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command's name may hold spaces; the fields after it are plain.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int number = 3; number < 22; ++number) {
        fields >> field;
    }
    double startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    return Duration((nowSeconds - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000);
}

/// Of this process, in MiB: now, and at its most.
std::pair<double, double> residentMemory() {
    std::ifstream status("/proc/self/status");
    double now = 0;
    double most = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            now = std::stod(line.substr(6)) / 1024;
        } else if (line.starts_with("VmHWM:")) {
            most = std::stod(line.substr(6)) / 1024;
        }
    }
    return {now, most};
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(at));
    return values[at];
}

/// Starts the game and draws its first frame, as a freshly started program does.
void firstFrame(const std::string& device) {
    GameHarness game({.device = device});
    game.step();
    game.host().display.drawFrameOffscreen(game.engine().stage);
    std::cout << sinceProcessStart().count() << std::endl;
}

struct DrawnFrame {
    int objects;
    double milliseconds; ///< the step and its drawing
    double logic;        ///< the step alone
};

/// The drawn frames, with the first after each start set apart: that one also makes the renderer, so it is a
/// launch rather than a step in view.
struct Frames {
    std::vector<DrawnFrame> inView;
    std::vector<double> afterStarts;
    bool isStarting = true;

    void add(const DrawnFrame& frame) {
        if (std::exchange(isStarting, false)) {
            afterStarts.push_back(frame.milliseconds);
        } else {
            inView.push_back(frame);
        }
    }
};

struct CourseFigures {
    std::vector<double> steps;
    Frames frames;
    std::vector<double> memoryAfterLessons;
    double peakMemory = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    int lessons = 0;
};

/// Draws the frame after a step, as the window would, and measures both.
DrawnFrame drawAfter(const Harness& game, std::chrono::nanoseconds logic) {
    const auto start = Clock::now();
    game.host().display.drawFrameOffscreen(game.engine().stage);
    const double logicMs = Duration(logic).count();
    return {game.live().objects, logicMs + Duration(Clock::now() - start).count(), logicMs};
}

/// The game as it ships, saving to the disk, with each step timed.
HarnessOptions timed(const std::string& device, std::function<void(std::chrono::nanoseconds)> eachStep) {
    return {.device = device, .durability = Durability::flushed, .timeEachStep = std::move(eachStep)};
}

/// Plays the whole course. Each step is timed; every `drawEvery`th is also drawn offscreen.
CourseFigures playCourseTimed(const std::string& device, int drawEvery, bool draw) {
    CourseFigures figures;
    std::optional<GameHarness> game;
    std::int64_t count = 0;
    game.emplace(timed(device, [&](std::chrono::nanoseconds logic) {
        figures.steps.push_back(Duration(logic).count());
        if (draw && ++count % drawEvery == 0) {
            figures.frames.add(drawAfter(*game, logic));
        }
    }));
    const auto start = Clock::now();
    const std::vector<Game> won = playCourse(*game, [&] {
        figures.memoryAfterLessons.push_back(residentMemory().first);
        figures.gameSeconds += game->now().count() / 1000;
        game->restart(); // so that game time is counted lesson by lesson
        figures.frames.isStarting = true;
    });
    figures.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    figures.peakMemory = residentMemory().second;
    figures.lessons = static_cast<int>(won.size());
    return figures;
}

/// Plays the first lessons of the course at the pace of a real screen: every step is drawn, and none comes
/// before its time, so that pictures have the time to decode ahead that they have in the game.
std::vector<DrawnFrame> playInRealTime(const std::string& device, int lessons) {
    Frames frames;
    std::optional<GameHarness> game;
    Clock::time_point start;
    game.emplace(timed(device, [&](std::chrono::nanoseconds logic) {
        frames.add(drawAfter(*game, logic));
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(game->now()));
    }));
    start = Clock::now();
    for (int lesson = 0; lesson < lessons; ++lesson) {
        Player(*game, startNextLesson(*game)).winLesson();
    }
    return frames.inView;
}

/// The median and 99th percentile of all frames and of the busiest tenth, and the longest.
std::string describeFrames(const std::vector<DrawnFrame>& frames) {
    if (frames.empty()) {
        return "no frames";
    }
    std::vector<double> objects;
    objects.reserve(frames.size());
    for (const DrawnFrame& frame : frames) {
        objects.push_back(frame.objects);
    }
    const double busy = percentile(objects, 0.9);
    std::vector<double> busiest;
    std::vector<double> all;
    for (const DrawnFrame& frame : frames) {
        all.push_back(frame.milliseconds);
        if (frame.objects >= busy) {
            busiest.push_back(frame.milliseconds);
        }
    }
    const DrawnFrame& longest = *std::ranges::max_element(frames, {}, &DrawnFrame::milliseconds);
    std::ostringstream text;
    text << std::fixed << std::setprecision(3) << frames.size() << " frames: median " << percentile(all, 0.5)
         << " ms, 99th percentile " << percentile(all, 0.99) << " ms; in the busiest tenth (" << busy
         << " objects or more) 99th percentile " << percentile(busiest, 0.99)
         << " ms; longest step in view, first uses of pictures and saves included, " << longest.milliseconds
         << " ms, of which the step " << longest.logic << " ms";
    return text.str();
}

void report(const std::string& device, int launches, int drawEvery, int realTimeLessons,
            const std::string& self) {
    std::cout << std::fixed << std::setprecision(3);

    std::vector<double> launchTimes;
    for (int launch = 0; launch < launches; ++launch) {
        const std::string command =
            std::string("'").append(self).append("' --first-frame --device ").append(device);
        FILE* child = popen(command.c_str(), "r");
        double milliseconds = 0;
        if (child == nullptr || std::fscanf(child, "%lf", &milliseconds) != 1) {
            throw std::runtime_error("the first frame could not be measured");
        }
        pclose(child);
        launchTimes.push_back(milliseconds);
    }
    std::cout << "launch to first frame, median of " << launches << ": " << percentile(launchTimes, 0.5)
              << " ms\n";

    const CourseFigures logic = playCourseTimed(device, drawEvery, false);
    std::cout << "whole course: " << logic.lessons << " lessons, " << logic.steps.size() << " steps, "
              << logic.gameSeconds << " s of game time in " << logic.wallSeconds << " s\n";
    std::cout << "game logic per step: 99th percentile " << percentile(logic.steps, 0.99) << " ms, longest "
              << std::ranges::max(logic.steps) << " ms\n";
    std::cout << "headless speed, the player included: " << logic.gameSeconds / logic.wallSeconds
              << " times real time\n";

    const CourseFigures drawn = playCourseTimed(device, drawEvery, true);
    std::cout << "step and drawing over the whole course at full speed, every " << drawEvery
              << "th step drawn, " << describeFrames(drawn.frames.inView) << "\n";
    std::cout << "the first frame after each of the " << drawn.frames.afterStarts.size()
              << " starts, with the making of the renderer: longest "
              << percentile(drawn.frames.afterStarts, 1) << " ms\n";
    if (realTimeLessons > 0) {
        std::cout << "step and drawing in the first " << realTimeLessons
                  << " lessons at the pace of a real screen, every step drawn, "
                  << describeFrames(playInRealTime(device, realTimeLessons)) << "\n";
    }
    std::cout << "resident memory: peak " << drawn.peakMemory << " MiB; after lessons 1, "
              << drawn.memoryAfterLessons.size() / 2 << " and " << drawn.memoryAfterLessons.size() << ": "
              << drawn.memoryAfterLessons.front() << ", "
              << drawn.memoryAfterLessons[drawn.memoryAfterLessons.size() / 2 - 1] << ", "
              << drawn.memoryAfterLessons.back() << " MiB\n";
}

} // namespace
} // namespace pemberlin

// A fault that the benchmark meets is a fault of the program itself, which should end it as loudly as an
// uncaught exception does.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace pemberlin;
    std::string device = "tablet";
    int launches = 9;
    int drawEvery = 6;
    int realTimeLessons = 3;
    bool isFirstFrameOnly = false;

    CLI::App line("Measures how fast Pemberlin starts, steps and draws over the whole course.",
                  "pemberlin-bench");
    line.add_option("--device", device, "The device to run as")->check(CLI::IsMember(deviceProfileNames()));
    line.add_option("--launches", launches, "How many starts to time")->check(CLI::PositiveNumber);
    line.add_option("--draw-every", drawEvery, "Draw one step in so many")->check(CLI::PositiveNumber);
    line.add_option("--real-time-lessons", realTimeLessons,
                    "How many lessons to play at the pace of a real screen, each step drawn; 0 for none")
        ->check(CLI::NonNegativeNumber);
    line.add_flag("--first-frame", isFirstFrameOnly, "Only start, draw one frame, and tell how long it took");
    CLI11_PARSE(line, argc, argv);

    try {
        if (isFirstFrameOnly) {
            firstFrame(device);
        } else {
            report(device, launches, drawEvery, realTimeLessons, argv[0]);
        }
    } catch (const std::exception& error) {
        std::cerr << "pemberlin-bench: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
