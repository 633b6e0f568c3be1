// The sun that greets the child while the game gets ready.
#pragma once

#include "core/speaker.h"
#include "engine/scope.h"

namespace pemberlin {

class Logo {
public:
    /// Builds it hidden. The very first start always has the first sun.
    Logo(Engine& engine, Speaker& speaker, bool isFirstStart);

    /// Fades in, with the voice and the jingle under it.
    void show();

    /// Rises above all that was built meanwhile, and fades out.
    void fadeOut(Callback done);

private:
    Audio& audio;
    Speaker& speaker;
    Node bgLogo;
    Node logoMain;
    Node logoText;
    Scope scope;
};

} // namespace pemberlin
