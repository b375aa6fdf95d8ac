// A named place in the scene tree, with a transform (y up, smaller z nearer), children and components.
#pragma once

#include "scene/affine.h"
#include "scene/component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vessimor {

// How to make a kind of node. `build` is handed an inactive node, so no hook runs before it has finished.
struct Template {
    std::string name;
    std::function<void(Node&)> build;
};

// A camera shows the layers of its mask.
enum class Layer : std::uint8_t { World, Backdrop, Map, Hidden, UI };

class Node final : public Object {
public:
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    std::string Path() const;

    Node& AddChild(std::string name, Vec2 position = {0, 0}, float z = 0);
    Node& AddInactiveChild(std::string name);
    Node& Instantiate(const Template& source, bool active = true);

    Node* Parent() const { return m_Parent; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Node& Child(int index) const { return *m_Children.at(index); }
    // A copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    // The first descendant of that name, depth first, active or not.
    Node* Find(std::string_view name) const;

    // Becomes the last child. The local transform stays as it is.
    void SetParent(Node& parent);

    bool IsActive() const { return m_Active; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // Destroys the node and all beneath it at the end of the step, or at once.
    void Destroy();
    void DestroyNow();

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    template <class T>
    T* TryGet() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // Throws when the node has no such component.
    template <class T>
    T& Get() const {
        return *Ref<T>(TryGet<T>());
    }

    // These three look at the node itself too, and at inactive nodes.
    template <class T>
    T* FindInParents() const {
        T* found = TryGet<T>();
        return found != nullptr || m_Parent == nullptr ? found : m_Parent->FindInParents<T>();
    }

    template <class T>
    T* FindInChildren() const {
        T* found = TryGet<T>();
        for (auto child = m_Children.begin(); found == nullptr && child != m_Children.end(); ++child) {
            found = (*child)->FindInChildren<T>();
        }
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> found;
        for (Component* component : ComponentsOfTree()) {
            if (auto* match = dynamic_cast<T*>(component)) {
                found.push_back(match);
            }
        }
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    Vec3 LocalPosition() const { return {m_Local.origin, m_LocalZ}; }
    void SetLocalPosition(Vec3 position);
    void SetLocalXY(Vec2 position) { m_Local.origin = position; }

    Vec3 Position() const;
    void SetPosition(Vec3 position);

    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }

    // Degrees about each axis, kept as given. Turning about x or y foreshortens, and 180 mirrors.
    Vec3 Angles() const { return m_Angles; }
    void SetAngles(Vec3 degrees);

    // Degrees about z, anticlockwise.
    float Rotation() const { return m_Angles.z; }
    void SetRotation(float degrees) { SetAngles({m_Angles.x, m_Angles.y, degrees}); }

    const Affine& LocalTransform() const { return m_Local; }
    Affine WorldTransform() const;

    // Fades everything drawn on this node and beneath it.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }

    // A node without a layer of its own is on its parent's.
    Layer GetLayer() const;
    std::optional<Layer> OwnLayer() const { return m_Layer; }
    void SetLayer(std::optional<Layer> layer) { m_Layer = layer; }

private:
    friend class World;

    explicit Node(std::string name) : m_Name(std::move(name)) {}

    void Attach(Component* component);
    std::unique_ptr<Node> Detach();
    void SyncActive();
    void SpreadActive(bool active, std::vector<Component*>& affected);
    std::vector<Component*> ComponentsOfTree() const;
    void CollectComponents(std::vector<Component*>& found) const;
    void MarkDying();
    void RetireTree();
    void RebuildLocal();

    std::string m_Name;
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Affine m_Local;
    float m_LocalZ = 0;
    Vec2 m_Scale{1, 1};
    Vec3 m_Angles{0, 0, 0};
    float m_Alpha = 1;
    std::optional<Layer> m_Layer;
    bool m_Active = false;
    bool m_ActiveInHierarchy = false;
    bool m_Dying = false;
};

} // namespace vessimor
