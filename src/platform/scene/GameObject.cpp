/*
 * Keeps the scene tree, in which each parent owns its children and a child points back at its
 * parent. Attach and Detach change that link together with the one between the transforms.
 * Whatever may change whether an object is active ends in RefreshActivity, which carries the
 * result down to children and components, whose hooks may change the tree meanwhile. Destroy marks
 * a whole branch, stops it and hands it to the World.
 */
#include "platform/scene/GameObject.h"

#include "platform/base/Log.h"
#include "platform/data/Fields.h"
#include "platform/scene/Anchoring.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace Platform {

void GameObject::Describe(Fields<GameObject>& fields)
{
    fields.Add("name", &GameObject::name);
    fields.Add("tag", &GameObject::tag);
    fields.Add("layer", &GameObject::layer);
    fields.Property("active", &GameObject::IsActive, &GameObject::SetActive);
    fields.Shorthand<Anchoring>("anchor", [](GameObject& object, Anchoring anchoring) {
        object.SetAnchors(anchoring.anchors);
        object.SetPivot(anchoring.pivot);
    });
    fields.Property("pivot", &GameObject::Pivot, &GameObject::SetPivot);
    fields.Property("size", &GameObject::SizeDelta, &GameObject::SetSizeDelta);
    fields.Property(
        "position", [](const GameObject& object) { return object.offset; },
        [](GameObject& object, Vector3 position) { object.Change(object.offset, position); });
    fields.Shorthand<Vector4>("margin", &GameObject::SetMargins);
    fields.Property("rotation", &GameObject::LocalEulerAngles, &GameObject::SetLocalEulerAngles);
    fields.Property(
        "orientation",
        [](const GameObject& object) {
            // Data files hold x, y, z, w, while glm's constructor takes w first. The setter below
            // reorders them and normalizes, as only a quaternion of length 1 is a pure rotation.
            const Quaternion q = object.LocalRotation();
            return Vector4(q.x, q.y, q.z, q.w);
        },
        [](GameObject& object, Vector4 q) { object.SetLocalRotation(glm::normalize(Quaternion(q.w, q.x, q.y, q.z))); });
    fields.Property("scale", &GameObject::LocalScale, &GameObject::SetLocalScale);
}

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Ref<GameObject> parent)
{
    return (parent ? *parent : World::Current().ActiveScene()).AddChild(std::move(name));
}

void GameObject::Destroy()
{
    if (IsDestroyed())
        return;
    // The whole branch is marked before any hook runs, because RefreshActivity counts a destroyed
    // object as inactive and so stops it.
    EndLives();
    RefreshActivity();
    // Asked after the hooks, which may have changed the parent. Below a destroyed parent the
    // object stays where it is and goes with it.
    if (parent && !parent->IsDestroyed())
        World::Current().Bury(Detach());
}

void GameObject::DestroyChildren()
{
    // Works on a copy, because each Destroy takes its child out of the list being walked.
    for (const Ref<GameObject>& child : std::vector<Ref<GameObject>>(Children().begin(), Children().end()))
        child->Destroy();
}

void GameObject::SetActive(bool active)
{
    if (std::exchange(isActive, active) != active)
        RefreshActivity();
}

void GameObject::SetLayerRecursively(Layer value)
{
    layer = value;
    for (GameObject& child : Children())
        child.SetLayerRecursively(value);
}

void GameObject::SetParent(Ref<GameObject> newParent, bool keepWorldPlacement)
{
    GameObject& target = newParent ? *newParent : World::Current().ActiveScene();
    if (IsDestroyed())
        return;
    // Hanging an object below itself would close a loop that no scene owns.
    if (target.IsWithin(*this))
        return Log::Error("{} cannot become a child of {}", Path(), target.Path());

    // Read before the move, since the world placement follows from the parent.
    const Vector3 position = Position();
    const Quaternion turn = Rotation();
    const Vector3 worldScale = LossyScale();
    const Vector2 extent = Size();
    target.Attach(Detach());
    if (keepWorldPlacement) {
        const Vector3 above = target.LossyScale();
        SetSize(extent);
        SetPosition(position);
        SetRotation(turn);
        // The new parent's scale is divided out: world scale 2 under a parent of scale 4 becomes
        // 0.5. If an axis of the parent is 0 there is no such value, and the local scale stays.
        SetLocalScale(above.x * above.y * above.z == 0 ? LocalScale() : worldScale / above);
    }
    // Comes last, so that hooks set off by a more or less active parent see the final placement.
    RefreshActivity();
}

int GameObject::SiblingIndex() const
{
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index)
{
    if (IsDestroyed() || !parent)
        return;
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    // An index out of range means the nearest end, which SetAsLastSibling relies on.
    const auto to = siblings.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // Rotating shifts the siblings in between by one and keeps their order. In A B C D, moving A
    // to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void GameObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// An object counts as within itself.
bool GameObject::IsWithin(const GameObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string GameObject::Path() const
{
    // The topmost object's name appears only in its own path: a Title in a Header at the top level
    // gives "Header/Title".
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

std::vector<GameObject*> GameObject::Descendants() const
{
    std::vector<GameObject*> found;
    const auto collect = [&found](const auto& self, const GameObject& object) -> void {
        // An object comes before its own children, and the starting object is not included.
        for (const auto& child : object.children)
            self(self, *found.emplace_back(child.get()));
    };
    collect(collect, *this);
    return found;
}

GameObject* GameObject::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    // Searches level by level, so the nearest match comes first. The queue grows while it is
    // walked, hence the index.
    std::vector<const GameObject*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->name == path.substr(0, slash)) {
                // A match that lacks the rest of the path does not end the search: for
                // "Header/Title", a Header without a Title is passed over for a deeper one that
                // has it.
                if (GameObject* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1)))
                    return found;
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

GameObject& GameObject::AddChild(std::string childName)
{
    std::unique_ptr<GameObject> made(new GameObject);
    GameObject& child = *made;
    child.name = std::move(childName);
    child.layer = layer;
    // The child's own switch starts on, so the parent's state is already its correct one and no
    // refresh is needed.
    child.isActiveInHierarchy = isActiveInHierarchy;
    Attach(std::move(made));
    return child;
}

void GameObject::Attach(std::unique_ptr<GameObject> child)
{
    child->parent = this;
    child->SetParentTransform(this);
    children.push_back(std::move(child));
}

// Needs a parent. The caller receives the only ownership, so dropping the result deletes the
// object.
std::unique_ptr<GameObject> GameObject::Detach()
{
    const auto place = parent->children.begin() + SiblingIndex();
    // Taken out before the slot is erased, or else erasing would delete this object in the middle
    // of its own method.
    std::unique_ptr<GameObject> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    SetParentTransform(nullptr);
    return self;
}

Component& GameObject::Adopt(std::unique_ptr<Component> component)
{
    // Refers to the component and not to its slot, so it stays valid if a hook adds more
    // components and the vector grows.
    Component& adopted = *components.emplace_back(std::move(component));
    // The hooks reach their object through this, so it is set first. Create must come before
    // RefreshRunning, which lets only created components run.
    adopted.object = this;
    adopted.OnAttach();
    adopted.Create();
    adopted.RefreshRunning();
    return adopted;
}

// The hooks that this runs may add or remove objects, hence the counted loops.
void GameObject::RefreshActivity()
{
    const bool shouldBeActive = isActive && !IsDestroyed() && (!parent || parent->isActiveInHierarchy);
    // Stored before going down, because the children read it from their parent. Where nothing
    // changed, the branch below is skipped.
    if (std::exchange(isActiveInHierarchy, shouldBeActive) == shouldBeActive)
        return;
    for (size_t i = 0; i < children.size();) {
        GameObject* child = children[i].get();
        child->RefreshActivity();
        // When its siblings have shifted, start over: a child that is up to date does nothing.
        i = i < children.size() && children[i].get() == child ? i + 1 : 0;
    }
    // Components follow the children, so on a change the hooks run from the bottom of the branch
    // upwards.
    for (size_t i = 0; i < components.size(); ++i)
        components[i]->RefreshRunning();
}

// Only marks the objects and components; nothing is freed or unlinked here, so plain loops will
// do.
void GameObject::EndLives()
{
    EndLife();
    for (const auto& component : components)
        component->EndLife();
    for (const auto& child : children)
        child->EndLives();
}

void GameObject::InvalidateChildren()
{
    for (const auto& child : children)
        child->Invalidate();
}

} // namespace Platform
