#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace orv {

/// An enumeration listed with BOOST_DESCRIBE_ENUM.
template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

template <NamedEnum E>
struct Enumerator {
    E value;
    std::string_view name;
};

/// The members of an enumeration, in declared order.
template <NamedEnum E>
inline constexpr auto Enumerators = []<template <class...> class List, class... D>(List<D...>) {
    return std::array{Enumerator<E>{D::value, D::name}...};
}(boost::describe::describe_enumerators<E>{});

/// The member's name; empty for a value that names no member.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& member : Enumerators<E>) {
        if (member.value == value) return member.name;
    }
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& member : Enumerators<E>) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

/// A struct listed with BOOST_DESCRIBE_STRUCT.
template <class T>
concept Record = boost::describe::has_describe_members<std::remove_const_t<T>>::value;

/// Calls `visit(name, field)` for each listed field, those of the bases first.
template <Record T>
void ForEachField(T& record, auto&& visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_public | mod_inherited>>(
        [&](auto field) { visit(field.name, record.*field.pointer); });
}

}  // namespace orv
