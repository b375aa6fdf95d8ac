/*
 * Reuses scene nodes by switching them off and on instead of destroying them. GetObject takes the
 * first inactive copy in the pool of the template's name, or instantiates another, and Restore
 * switches a copy off and moves it under the pool's own node. The bulk returns walk a list
 * gathered beforehand by CopiesOf, because the hooks they set off may change the pools meanwhile.
 * A copy destroyed elsewhere leaves an empty reference, which counts as neither free nor present.
 */
#include "core/object_pool.h"

#include <algorithm>

namespace vessimor {
namespace {

bool IsGone(const Ref<Node>& copy) {
    return !copy;
}

} // namespace

bool ObjectPool::CreatePool(const Template& source, int size) {
    // CountOf counts living copies only, so a pool whose copies have all been destroyed can be
    // filled again.
    if (!source.build || CountOf(source.name) > 0) {
        return false;
    }
    Pool& pool = PoolNamed(source.name);
    for (int i = 0; i < size; ++i) {
        Node& copy = GetNode().Instantiate(source, false);
        pool.emplace_back(copy);
    }
    return true;
}

Node& ObjectPool::GetObject(const Template& source, Node& parent) {
    Pool& pool = PoolNamed(source.name);
    const auto free = std::ranges::find_if(pool, [](const Ref<Node>& copy) { return copy && !copy->IsActive(); });
    Node* copy = nullptr;
    if (free == pool.end()) {
        copy = &parent.Instantiate(source, false);
        pool.emplace_back(copy);
    } else {
        copy = free->Get();
        // Moved while still off, so that hooks run by switching it on find the new parent.
        copy->SetParent(parent);
    }
    copy->SetActive(true);
    return *copy;
}

void ObjectPool::Restore(Node& object) {
    object.SetActive(false);
    // One of its disabled hooks may have taken it out again.
    if (!object.IsActive() && object.Parent() != &GetNode()) {
        object.SetParent(GetNode());
    }
}

void ObjectPool::Restore_Obj(const Template& source) {
    for (const Ref<Node>&copy : CopiesOf([&](const std::string& name, const Node&) { return name == source.name; })) {
        // Checked again here, since the hooks of an earlier copy may have destroyed this one.
        if (copy) {
            Restore(*copy);
        }
    }
}

// Unlike Restore, this leaves each copy under its present parent; GetObject moves it when it is
// next wanted.
void ObjectPool::Restore_All() {
    for (const Ref<Node>&copy : CopiesOf([](const std::string& name, const Node&) { return name != kCellName; })) {
        if (copy) {
            copy->SetActive(false);
        }
    }
}

void ObjectPool::Effect_Restore_All(const std::function<bool(const Node&)>& isPlainBoardPart) {
    const auto isEffect = [&](const std::string& name, const Node& first) {
        return name != kCellName && !isPlainBoardPart(first);
    };
    for (const Ref<Node>& copy : CopiesOf(isEffect)) {
        if (copy) {
            Restore(*copy);
        }
    }
}

void ObjectPool::ObjectPoolClear() {
    for (Node* parked : GetNode().Children()) {
        parked->DestroyNow();
    }
    // The references to the nodes just destroyed are empty now and would otherwise linger as dead
    // entries.
    for (auto& [name, pool] : m_Pools) {
        std::erase_if(pool, IsGone);
    }
}

int ObjectPool::CountOf(const std::string& name) const {
    const auto pool = m_Pools.find(name);
    return pool == m_Pools.end() ? 0 : static_cast<int>(std::ranges::count_if(pool->second, std::not_fn(IsGone)));
}

std::vector<Ref<Node>> ObjectPool::CopiesOf(const std::function<bool(const std::string&, const Node&)>& wanted) {
    std::vector<Ref<Node>> copies;
    for (const std::string& name : m_Names) {
        Pool& pool = m_Pools[name];
        // Sweeping first makes front() a living copy, which `wanted` can then judge the whole pool
        // by.
        std::erase_if(pool, IsGone);
        if (!pool.empty() && wanted(name, *pool.front())) {
            copies.insert(copies.end(), pool.begin(), pool.end());
        }
    }
    return copies;
}

ObjectPool::Pool& ObjectPool::PoolNamed(const std::string& name) {
    // A known name is left as it is, so each name enters m_Names once and CopiesOf visits no pool
    // twice. The returned reference survives later insertions, as unordered_map does not move its
    // elements.
    const auto [entry, isNew] = m_Pools.try_emplace(name);
    if (isNew) {
        m_Names.push_back(name);
    }
    return entry->second;
}

} // namespace vessimor
