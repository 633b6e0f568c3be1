// The question that a turn asks aloud. A touch may cut it short, but no turn goes on without it.
#pragma once

#include "core/speaker.h"
#include "engine/scope.h"

namespace pemberlin {

/// A question turns on one word: the number asked for, or what is to be counted; a question of one line turns
/// on the whole line. Until that word has been heard to its end, a touch that cuts the question off, or comes
/// before it is asked, leaves it owed, and it is asked again as soon as all is quiet after the touch.
class SpokenQuestion {
public:
    /// The turn that asks it.
    class Asker {
    public:
        /// Asks it anew, as a touch on the guide does.
        virtual void askAgain() = 0;

        /// Whether this is a moment to ask again. A game may keep it for later: while something is held, say.
        virtual bool mayAsk() const { return true; }

    protected:
        ~Asker() = default;
    };

    SpokenQuestion(Engine& engine, Speaker& speaker, Asker& asker);

    /// A new asking begins: nothing is owed any more.
    void begin();

    /// Says the word on which the question turns. An empty one leaves nothing to hear, and cuts nothing off.
    void sayKey(const Sound& word, AudioChannel channel);

    /// A touch has cut the question off, or come before it.
    void cut();

    /// The turn is answered, or closed: nothing more is asked.
    void settle();

private:
    enum class Key { unsaid, saying, heard };

    void watch();
    void step();

    Speaker& speaker;
    Asker& asker;
    Key key = Key::unsaid;
    Sound keyWord;
    AudioChannel keyChannel{};
    bool isOwed = false;
    bool isSettled = false;
    Listener watching;
    Scope scope;
};

} // namespace pemberlin
