#pragma once
// Saved records declare their fields once, in declaration order:
//
//   struct SaveTime {
//     int year = 0;
//     std::string week;
//     SAVE_FIELDS(SaveTime, year, week)
//   };
//
// That one list drives the JSON writer, the member-by-member reader and every
// other visit of all fields (ForEachField).
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace fc {

template <class Owner, class Member>
struct Field {
  const char* name;
  Member Owner::*member;
};
template <class Owner, class Member>
Field(const char*, Member Owner::*) -> Field<Owner, Member>;

// Closes every field list, so that the macro below needs no comma handling.
struct FieldEnd {};

template <class T>
concept SavedRecord = requires { std::remove_cvref_t<T>::Fields(); };

template <class T>
inline constexpr auto kFieldsOf = std::remove_cvref_t<T>::Fields();

template <class T>
inline constexpr std::size_t kFieldCount =
    std::tuple_size_v<std::remove_cvref_t<decltype(kFieldsOf<T>)>> - 1;

namespace detail {
template <class T, class O, class M, class F>
void VisitOne(T& obj, const Field<O, M>& field, F& f) {
  f(field.name, obj.*(field.member));
}
template <class T, class F>
void VisitOne(T&, const FieldEnd&, F&) {}

template <class T, std::size_t... I>
constexpr auto FieldNames(std::index_sequence<I...>) {
  return std::array<std::string_view, sizeof...(I)>{std::string_view(std::get<I>(kFieldsOf<T>).name)...};
}
}  // namespace detail

// The names of T's fields, in order.
template <class T>
inline constexpr auto kFieldNamesOf = detail::FieldNames<T>(std::make_index_sequence<kFieldCount<T>>{});

// Calls f(name, member) for every field of obj, in declaration order.
template <class T, class F>
void ForEachField(T& obj, F&& f) {
  std::apply([&](const auto&... field) { (detail::VisitOne(obj, field, f), ...); }, kFieldsOf<T>);
}

}  // namespace fc

// A variadic FOR_EACH for up to 256 names.
#define FC_PARENS ()
#define FC_EXPAND(...) FC_EXPAND4(FC_EXPAND4(FC_EXPAND4(FC_EXPAND4(__VA_ARGS__))))
#define FC_EXPAND4(...) FC_EXPAND3(FC_EXPAND3(FC_EXPAND3(FC_EXPAND3(__VA_ARGS__))))
#define FC_EXPAND3(...) FC_EXPAND2(FC_EXPAND2(FC_EXPAND2(FC_EXPAND2(__VA_ARGS__))))
#define FC_EXPAND2(...) FC_EXPAND1(FC_EXPAND1(FC_EXPAND1(FC_EXPAND1(__VA_ARGS__))))
#define FC_EXPAND1(...) __VA_ARGS__
#define FC_FOR_EACH(macro, ...) __VA_OPT__(FC_EXPAND(FC_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define FC_FOR_EACH_HELPER(macro, a1, ...) macro(a1) __VA_OPT__(FC_FOR_EACH_AGAIN FC_PARENS(macro, __VA_ARGS__))
#define FC_FOR_EACH_AGAIN() FC_FOR_EACH_HELPER

#define FC_FIELD_ENTRY(name) ::fc::Field{#name, &Self::name},

// Declares the saved fields of Type in order (inside the class body).
#define SAVE_FIELDS(Type, ...)                                           \
  static constexpr auto Fields() {                                       \
    using Self [[maybe_unused]] = Type;  /* unused by an empty list */   \
    return std::tuple{FC_FOR_EACH(FC_FIELD_ENTRY, __VA_ARGS__)::fc::FieldEnd{}}; \
  }
