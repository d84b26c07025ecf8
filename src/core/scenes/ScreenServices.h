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

/// On a wide screen, keeps every canvas to the width of the layout; its template holds the bars on either side.
class LetterBoxManager : public TemplateSingleton<LetterBoxManager> {
public:
    void Initialize() {}

private:
    void OnCreate() override;
};

/// Draws nothing, but takes touches.
class GraphicCast : public Graphic {
public:
    GraphicCast() { blocksTouches = true; }
};

} // namespace CommonLibrary
