// Each record of the saved documents names every data member in its description, which is all that reading and
// writing see: a member left out would be neither saved nor loaded, silently.
#include <gmock/gmock.h>

#include <boost/core/type_name.hpp>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "services/AppStoreAppraiseComponent.h"
#include "services/MailData.h"
#include "services/TapSDKComponent.h"
#include "shell/GuideComponent.h"
#include "state/GameData.h"
#include "state/ResComponent.h"
#include "state/StoreHouseComponent.h"

namespace orv {
namespace {

/// Stands for any member in a braced initializer, so that the longest one that compiles counts the members.
struct AnyMember {
    template <class T>
    operator T&() const&& noexcept;
};

template <class T, std::size_t... I>
constexpr bool Initializes(std::index_sequence<I...>) {
    return requires { T{(void(I), AnyMember{})...}; };
}

/// Bases count one each, as they do in an aggregate's initializer.
template <class T, std::size_t N = 0>
constexpr std::size_t InitializerLength() {
    if constexpr (N > 100 || !Initializes<T>(std::make_index_sequence<N + 1>{})) {
        return N;
    } else {
        return InitializerLength<T, N + 1>();
    }
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

/// The records reached from T whose description leaves a member out, as "Record: described, has".
template <class T>
void FindUndescribed(std::set<std::string>& seen, std::vector<std::string>& faults) {
    using namespace boost::describe;
    if constexpr (has_describe_members<T>::value) {
        if (!seen.insert(boost::core::type_name<T>()).second) return;
        using Own = describe_members<T, mod_any_access>;
        using Bases = describe_bases<T, mod_any_access>;
        constexpr std::size_t described = boost::mp11::mp_size<Own>::value + boost::mp11::mp_size<Bases>::value;
        constexpr std::size_t members = std::is_aggregate_v<T> ? InitializerLength<T>() : 0;
        if (described != members) {
            faults.push_back(boost::core::type_name<T>() + ": " + std::to_string(described) + " described, " +
                             (std::is_aggregate_v<T> ? std::to_string(members) : "no aggregate"));
        }
        boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>([&](auto member) {
            FindUndescribed<std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>>(seen, faults);
        });
    } else if constexpr (IsOptional<T>::value) {
        FindUndescribed<typename T::value_type>(seen, faults);
    } else if constexpr (IsPair<T>::value) {
        FindUndescribed<std::remove_cv_t<typename T::first_type>>(seen, faults);
        FindUndescribed<typename T::second_type>(seen, faults);
    } else if constexpr (std::ranges::range<T> && !std::is_convertible_v<T, std::string_view>) {
        FindUndescribed<std::ranges::range_value_t<T>>(seen, faults);
    }
}

template <class... Roots>
std::vector<std::string> UndescribedIn() {
    std::set<std::string> seen;
    std::vector<std::string> faults;
    (FindUndescribed<Roots>(seen, faults), ...);
    return faults;
}

struct Kept {
    int Count{};
};
BOOST_DESCRIBE_STRUCT(Kept, (), (Count))
struct Forgotten : Kept {
    std::optional<std::vector<Kept>> Cells;
    bool Locked{};
};
BOOST_DESCRIBE_STRUCT(Forgotten, (Kept), (Cells))
struct Holder {
    std::map<int, Forgotten> ByRow;
};
BOOST_DESCRIBE_STRUCT(Holder, (), (ByRow))

TEST(SavedRecords, AMemberLeftOutOfItsDescriptionIsFoundInsideContainers) {
    EXPECT_THAT(UndescribedIn<Holder>(), testing::ElementsAre(testing::HasSubstr("Forgotten: 2 described, 3")));
    EXPECT_THAT(UndescribedIn<Kept>(), testing::IsEmpty());
}

TEST(SavedRecords, EveryRecordOfTheSavedDocumentsDescribesAllItsMembers) {
    // The entries of the save, then what the credential store keeps.
    EXPECT_THAT((UndescribedIn<GameData, AllResData, StoreHouseData, GuideData, MailBoxDataSet, AppStoreAppraiseData,
                               TapData, AccountToken>()),
                testing::IsEmpty());
}

}  // namespace
}  // namespace orv
