// The player's program, which says when its first frame has been shown and then ends: the bench times its launch.

#include "app/Launcher.h"
#include "platform/streams/FrameStreams.h"

#include <cstdio>
#include <cstdlib>

int main()
{
    // The input step of the second frame comes once the first has been shown.
    const auto reportSecondFrame = [frames = 0]() mutable {
        if (++frames < 2)
            return;
        std::fputs("first frame\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);
    };
    return Sorvanta::RunInWindow("Boot",
                                 [&] { Platform::EveryFrame(Platform::Phase::Input).Subscribe(reportSecondFrame); });
}
