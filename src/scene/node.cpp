/*
 * Keeps a tree in which each parent owns its children, and works out transforms, layers and
 * activity along the chain of parents. A node has an active flag of its own and one that also
 * counts its ancestors; SyncActive brings the second up to date for the whole branch before hooks
 * run. Destroy only queues the node with the world, while DestroyNow switches the branch off,
 * marks it dying, runs the destroyed hooks, kills the references and hands the branch to the
 * world's graveyard.
 */
#include "scene/node.h"

#include "scene/world.h"

#include <algorithm>
#include <stdexcept>

namespace vessimor {

std::string Node::Path() const {
    return m_Parent != nullptr ? m_Parent->Path() + "/" + m_Name : m_Name;
}

Node& Node::AddInactiveChild(std::string name) {
    Node& child = *m_Children.emplace_back(new Node(std::move(name)));
    child.m_Parent = this;
    return child;
}

Node& Node::AddChild(std::string name, Vec2 position, float z) {
    Node& child = AddInactiveChild(std::move(name));
    child.SetLocalPosition({position, z});
    child.SetActive(true);
    return child;
}

Node& Node::Instantiate(const Template& source, bool active) {
    Node& child = AddInactiveChild(source.name);
    source.build(child);
    child.SetActive(active);
    return child;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) {
        children.push_back(child.get());
    }
    return children;
}

Node* Node::Find(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (Node* found = child->m_Name == name ? child.get() : child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

void Node::SetParent(Node& parent) {
    if (m_Dying) {
        return;
    }
    // Starting at the new parent itself, this also stops a root from reaching Detach, which needs
    // a parent, since every node of its tree has it above.
    for (const Node* above = &parent; above != nullptr; above = above->m_Parent) {
        if (above == this) {
            throw std::logic_error("a node cannot be moved beneath itself");
        }
    }
    auto self = Detach();
    parent.m_Children.push_back(std::move(self));
    m_Parent = &parent;
    SyncActive();
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = m_Parent->m_Children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Taken out before the erase, which would otherwise destroy the node along with its slot.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_Parent = nullptr;
    return self;
}

void Node::Attach(Component* component) {
    m_Components.emplace_back(component);
    component->m_Node = this;
    component->CreateIfDue();
    component->SyncEnabled();
}

void Node::SetActive(bool active) {
    m_Active = active && !m_Dying;
    SyncActive();
}

// The flags of the whole branch change first, so every hook sees the tree in its new state.
void Node::SyncActive() {
    // Switching on a child of an inactive parent gives true && false, so only its own flag changes
    // and no hook runs. SpreadActive picks the child up when the parent comes on.
    const bool active = m_Active && (m_Parent == nullptr || m_Parent->m_ActiveInHierarchy);
    if (active == m_ActiveInHierarchy) {
        return;
    }
    std::vector<Component*> affected;
    SpreadActive(active, affected);
    // Creation is a pass of its own, so that it comes before enabling across the whole branch.
    for (Component* component : affected) {
        component->CreateIfDue();
    }
    for (Component* component : affected) {
        component->SyncEnabled();
    }
}

void Node::SpreadActive(bool active, std::vector<Component*>& affected) {
    m_ActiveInHierarchy = active;
    for (const auto& component : m_Components) {
        if (!active) {
            component->StopAllRoutines();
        }
        affected.push_back(component.get());
    }
    for (const auto& child : m_Children) {
        // A child switched off by its own flag is inactive already and stays so, along with all
        // beneath it.
        if (child->m_Active) {
            child->SpreadActive(active, affected);
        }
    }
}

std::vector<Component*> Node::ComponentsOfTree() const {
    std::vector<Component*> found;
    CollectComponents(found);
    return found;
}

void Node::CollectComponents(std::vector<Component*>& found) const {
    for (const auto& component : m_Components) {
        found.push_back(component.get());
    }
    for (const auto& child : m_Children) {
        child->CollectComponents(found);
    }
}

void Node::Destroy() {
    World::Current().m_Doomed.emplace_back(this);
}

void Node::DestroyNow() {
    if (m_Dying) {
        return;
    }
    SetActive(false);
    if (m_Dying) {
        return; // a disabled hook got there first
    }
    MarkDying();
    // A disabled hook may have switched the node back on. SetActive cannot do that once the node
    // is dying, so this second call is final.
    SetActive(false);
    for (Component* component : ComponentsOfTree()) {
        // Clearing the flag first means a component gets the hook at most once, and one that was
        // never created gets none.
        if (std::exchange(component->m_Created, false)) {
            Guard("destroyed hook", component, [component] { component->OnDestroy(); });
        }
    }
    RetireTree();
    if (m_Parent != nullptr) {
        World::Current().m_Graveyard.push_back(Detach());
    }
}

void Node::MarkDying() {
    m_Dying = true;
    for (const auto& child : m_Children) {
        child->MarkDying();
    }
}

void Node::RetireTree() {
    Retire();
    for (const auto& component : m_Components) {
        component->Retire();
    }
    for (const auto& child : m_Children) {
        child->RetireTree();
    }
}

void Node::SetLocalPosition(Vec3 position) {
    m_Local.origin = Vec2(position);
    m_LocalZ = position.z;
}

Vec3 Node::Position() const {
    Vec3 position = LocalPosition();
    for (const Node* above = m_Parent; above != nullptr; above = above->m_Parent) {
        // Only x and y feel a parent's turn and scale, while z just adds up: (1, 0, 2) under an
        // unturned parent at (10, 0, 5) with scale 2 is at (12, 0, 7).
        position = {above->m_Local.Point(Vec2(position)), position.z + above->m_LocalZ};
    }
    return position;
}

void Node::SetPosition(Vec3 position) {
    if (m_Parent != nullptr) {
        position = {m_Parent->WorldTransform().Inverse().Point(Vec2(position)), position.z - m_Parent->Position().z};
    }
    SetLocalPosition(position);
}

void Node::SetScale(Vec2 scale) {
    m_Scale = scale;
    RebuildLocal();
}

void Node::SetAngles(Vec3 degrees) {
    m_Angles = degrees;
    RebuildLocal();
}

void Node::RebuildLocal() {
    m_Local = Affine::From(m_Local.origin, m_Angles.z, m_Scale);
    if (m_Angles.x != 0 || m_Angles.y != 0) {
        // Applied in the parent's space, after the turn about z. A turn of 60 about y halves x,
        // and 180 negates it.
        const Vec2 foreshortening{DirectionOf(m_Angles.y).x, DirectionOf(m_Angles.x).x};
        m_Local.xAxis *= foreshortening;
        m_Local.yAxis *= foreshortening;
    }
}

Affine Node::WorldTransform() const {
    return m_Parent != nullptr ? m_Parent->WorldTransform() * m_Local : m_Local;
}

Layer Node::GetLayer() const {
    if (m_Layer) {
        return *m_Layer;
    }
    return m_Parent != nullptr ? m_Parent->GetLayer() : Layer::World;
}

} // namespace vessimor
