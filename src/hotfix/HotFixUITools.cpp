#include "hotfix/HotFixUITools.h"

namespace orv {
namespace {

/// A box as the template writes it. The target names a node or a sprite.
struct WrittenBox {
    std::string m_lable, m_name, Target;
};
BOOST_DESCRIBE_STRUCT(WrittenBox, (), (m_lable, m_name, Target))

template <class T>
void Resolve(Binder& binder, const std::string& name, Handle<T>& target) {
    T* found = nullptr;
    binder.Member(name, found);
    target = found;
}

void Resolve(Binder&, const std::string& name, Sprite& target) { target = Sprite::Load(name); }

}  // namespace

REGISTER_BEHAVIOUR(HotFixUIToolBox);

void HotFixUITools::Bind(Binder& binder) {
    ForEachList([&](const char* listName, const char*, auto list) {
        std::vector<WrittenBox> boxes;
        binder.Member(listName, boxes);
        for (const WrittenBox& written : boxes) {
            auto& box = (this->*list).emplace_back(UIToolBase{written.m_lable, written.m_name});
            Resolve(binder, written.Target, box.Target);
        }
    });
}

}  // namespace orv
