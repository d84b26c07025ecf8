#pragma once

#include "core/base/SingletonComponent.h"
#include "platform/ui/Graphic.h"

namespace CommonLibrary {

/// Marks that the UI's input has been set up once. The engine itself routes the touches.
class EventSystemManager : public TemplateSingleton<EventSystemManager> {
public:
    static bool IsInitialized() { return IsValid() && Instance().isInitialized; }
    void Initialize() { isInitialized = true; }

private:
    bool isInitialized = false;
};

/// Holds the bars that cover what lies beside the layout on a wide screen. They are all in its template.
class LetterBoxManager : public TemplateSingleton<LetterBoxManager> {
public:
    void Initialize() {}
};

/// Draws nothing, but takes touches.
class GraphicCast : public Graphic {
public:
    GraphicCast() { blocksTouches = true; }
};

} // namespace CommonLibrary
