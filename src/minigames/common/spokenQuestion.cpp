#include "minigames/common/spokenQuestion.h"

namespace pemberlin {

SpokenQuestion::SpokenQuestion(Engine& engine, Speaker& speaker, Asker& asker)
    : speaker(speaker), asker(asker), scope(engine) {}

void SpokenQuestion::begin() {
    isOwed = false;
    if (key == Key::saying) { // a new asking replaces the one under way
        key = Key::unsaid;
    }
}

void SpokenQuestion::sayKey(const Sound& word, AudioChannel channel) {
    isOwed = false;
    if (!word) {
        key = Key::heard;
        return;
    }
    speaker.play(word, channel);
    if (key == Key::heard) {
        return;
    }
    if (!speaker.holds(channel, word)) { // both kinds of sound are switched off
        key = Key::heard;
        return;
    }
    key = Key::saying;
    keyWord = word;
    keyChannel = channel;
    watch();
}

void SpokenQuestion::cut() {
    if (key != Key::heard && !isSettled) {
        isOwed = true;
        watch();
    }
}

void SpokenQuestion::settle() {
    isSettled = true;
    isOwed = false;
    scope.cancelAll();
}

void SpokenQuestion::watch() {
    if (!watching.pending()) {
        watching = scope.everyFrame([this] { step(); });
    }
}

// Whether the word was cut off shows only afterwards, once the touch has stopped it, or not.
void SpokenQuestion::step() {
    if (key == Key::saying) {
        if (!speaker.holds(keyChannel, keyWord)) {
            key = Key::unsaid;
        } else if (!speaker.isPlaying(keyChannel)) {
            key = Key::heard;
            isOwed = false;
        }
    }
    if (isOwed && key == Key::unsaid && speaker.isQuiet() && asker.mayAsk()) {
        isOwed = false;
        asker.askAgain();
    }
    if (key != Key::saying && !isOwed) {
        watching.cancel();
    }
}

} // namespace pemberlin
