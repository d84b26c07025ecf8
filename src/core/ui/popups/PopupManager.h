#pragma once

#include "core/base/SingletonComponent.h"

#include <map>

namespace Sorvanta {

/// Holds the open popups above every scene.
class PopupManager : public TemplateSingleton<PopupManager> {
public:
    static void Describe(Fields<PopupManager>& fields);

    /// A new popup over the others, from templates/popups/<T>.xml: `Open<OkPopup>()->SetUp(title, message)`.
    template <class T>
    Ref<T> Open()
    {
        return RootComponent<T>(Instantiate(TypeName(typeid(T))));
    }

    /// Loads the popup's template in the background, so that opening it in a coming frame reads no files.
    template <class T>
    void Prepare()
    {
        Prepare(TypeName(typeid(T)));
    }

    /// A popup counts until it has finished hiding.
    bool HasActivePopup() const { return popupHolderTr->ChildCount() > 0; }
    /// Destroys every popup at once, without its animation or its `ClosedEvent`.
    void ClearAll() { popupHolderTr->DestroyChildren(); }
    void HideAll();

private:
    Ref<GameObject> Instantiate(const std::string& popupName);
    /// Only the newest open popup shows its window, and only the oldest with a veil shows that veil: what lies
    /// beneath the newest is hidden rather than peeking out around it.
    void Restack(const GameObject* opened = nullptr);
    void Prepare(const std::string& popupName);

    Ref<GameObject> popupHolderTr;
    /// Kept, so that only a popup's first opening reads files.
    std::map<std::string, Asset<Template>> templates;
};

} // namespace Sorvanta
