// Keeps cells, pieces, panels and effects for reuse. A copy is free while it is switched off; copies of templates with
// the same name share a pool.
#pragma once

#include "core/singleton.h"

#include <unordered_map>

namespace vessimor {

class ObjectPool : public Singleton<ObjectPool> {
public:
    // The name of the cells' template. The cells are taken once, and the bulk returns leave them alone.
    static constexpr std::string_view kCellName = "Board";

    // Parks that many copies. False, making nothing, when the template is empty or already has a pool.
    bool CreatePool(const Template& source, int size);

    // The first free copy or else a new one, switched on under the parent. It is otherwise as its last user left it.
    Node& GetObject(const Template& source, Node& parent);

    template <class T>
    T& GetObject(const Template& source, Node& parent) {
        return GetObject(source, parent).Get<T>();
    }

    // Switches the object off and parks it.
    void Restore(Node& object);
    void Restore_Obj(const Template& source);

    // Switches off everything but the cells, where it stands.
    void Restore_All();

    // Parks everything but the cells and the pools whose first copy is said to be a plain piece or a default panel.
    void Effect_Restore_All(const std::function<bool(const Node&)>& isPlainBoardPart);

    // Destroys what is parked, at once. Whatever stands elsewhere stays in its pool.
    void ObjectPoolClear();

    int CountOf(const std::string& name) const;

private:
    using Pool = std::vector<Ref<Node>>;

    // In order of creation, so that the hooks of a bulk return run in the same order on every machine.
    std::vector<Ref<Node>> CopiesOf(const std::function<bool(const std::string&, const Node&)>& wanted);
    Pool& PoolNamed(const std::string& name);

    std::unordered_map<std::string, Pool> m_Pools;
    std::vector<std::string> m_Names;
};

} // namespace vessimor
