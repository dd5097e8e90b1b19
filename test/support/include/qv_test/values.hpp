// Member values of records, walked by the member lists (types.hpp), for
// both bindings:
// - copy_to_c / copy_to_cpp: one record's values into the other binding's;
// - same_values: records of one binding compared member by member, floats
//   by their bits (a received NaN must compare equal to itself);
//   mismatches(c, cpp): the leaf members in which a C and a C++ record
//   differ, as "path: C value / C++ value" lines;
// - cut_at_nul: the C++ record as every encoder writes it and as the C
//   decoder keeps it (texts end at their first NUL);
// - RandomFill: random content for any record of either binding.
#ifndef QV_TEST__VALUES_HPP_
#define QV_TEST__VALUES_HPP_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "qv/c_sequences.hpp"
#include "qv_test/types.hpp"
#include "rosidl_runtime_c/primitives_sequence_functions.h"
#include "rosidl_runtime_c/string_functions.h"

namespace qv_test
{

// Sequences of nested records: a C record's __Sequence (data, size,
// capacity; the element a record) and a C++ std::vector of records.
template<class T, class = void>
struct CSequenceElement
{
  using type = void;
};
template<class T>
struct CSequenceElement<T, std::void_t<decltype(T::data), decltype(T::capacity)>>
{
  using type = std::remove_pointer_t<decltype(T::data)>;
};
template<class T>
constexpr bool is_c_record_sequence = is_record<typename CSequenceElement<T>::type>;

template<class T>
struct IsCppRecordSequence: std::false_type {};
template<class Element>
struct IsCppRecordSequence<std::vector<Element>>: std::bool_constant<is_record<Element>> {};
template<class T>
constexpr bool is_cpp_record_sequence = IsCppRecordSequence<std::remove_const_t<T>>::value;

// C member -> C++ member.
struct CopyToCpp
{
  void operator()(std::string & cpp, const rosidl_runtime_c__String & c) const
  {
    cpp = c.data == nullptr ? std::string() : std::string(c.data, c.size);
  }
  void operator()(std::vector<float> & cpp, const rosidl_runtime_c__float__Sequence & c) const
  {
    cpp.assign(c.data, c.data + c.size);
  }
  template<size_t N>
  void operator()(std::array<uint8_t, N> & cpp, const uint8_t (& c)[N]) const
  {
    std::copy(std::begin(c), std::end(c), cpp.begin());
  }
  template<class Number>
  std::enable_if_t<std::is_arithmetic_v<Number>> operator()(Number & cpp, const Number & c) const
  {
    cpp = c;
  }
  template<class Cpp, class C>
  std::enable_if_t<is_record<Cpp>> operator()(Cpp & cpp, const C & c) const
  {
    for_each_member(*this, cpp, c);
  }
  template<class Element, class C>
  std::enable_if_t<is_c_record_sequence<C>> operator()(std::vector<Element> & cpp, const C & c) const
  {
    cpp.resize(c.size);
    for (size_t i = 0; i < c.size; ++i) {
      (*this)(cpp[i], c.data[i]);
    }
  }
};

// C++ member -> C member, the C record initialised.
struct CopyToC
{
  bool ok = true;

  void operator()(const std::string & cpp, rosidl_runtime_c__String & c)
  {
    ok = rosidl_runtime_c__String__assignn(&c, cpp.data(), cpp.size()) && ok;
  }
  void operator()(const std::vector<float> & cpp, rosidl_runtime_c__float__Sequence & c)
  {
    rosidl_runtime_c__float__Sequence__fini(&c);
    ok = rosidl_runtime_c__float__Sequence__init(&c, cpp.size()) && ok;
    if (c.data != nullptr) {
      std::copy(cpp.begin(), cpp.end(), c.data);
    }
  }
  template<size_t N>
  void operator()(const std::array<uint8_t, N> & cpp, uint8_t (& c)[N])
  {
    std::copy(cpp.begin(), cpp.end(), c);
  }
  template<class Number>
  std::enable_if_t<std::is_arithmetic_v<Number>> operator()(const Number & cpp, Number & c)
  {
    c = cpp;
  }
  template<class Cpp, class C>
  std::enable_if_t<is_record<Cpp>> operator()(const Cpp & cpp, C & c)
  {
    for_each_member(*this, cpp, c);
  }
  // Re-created with the C++ sequence's length, through the C message
  // library (qv/c_sequences.hpp).
  template<class Element, class C>
  std::enable_if_t<is_c_record_sequence<C>> operator()(const std::vector<Element> & cpp, C & c)
  {
    using Functions = qv::CSequenceFunctions<C>;
    Functions::fini(&c);
    if (!Functions::init(&c, cpp.size())) {
      ok = false;
      return;
    }
    for (size_t i = 0; i < cpp.size(); ++i) {
      (*this)(cpp[i], c.data[i]);
    }
  }
};

template<class Cpp>
bool copy_to_c(const Cpp & cpp, typename CRecordOf<Cpp>::type & c)
{
  CopyToC copy;
  copy(cpp, c);
  return copy.ok;
}

template<class Cpp>
Cpp copy_to_cpp(const typename CRecordOf<Cpp>::type & c)
{
  Cpp cpp;
  CopyToCpp{}(cpp, c);
  return cpp;
}

// Equality by value, floats by their bits.
struct SameValues
{
  bool same = true;

  void operator()(const std::vector<float> & a, const std::vector<float> & b)
  {
    same = same && a.size() == b.size() &&
      (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
  }
  void operator()(const float & a, const float & b)
  {
    same = same && std::memcmp(&a, &b, sizeof a) == 0;
  }
  template<class T>
  void operator()(const T & a, const T & b)
  {
    if constexpr (is_record<T>) {
      for_each_member(*this, a, b);
    } else if constexpr (is_cpp_record_sequence<T>) {
      same = same && a.size() == b.size();
      for (size_t i = 0; same && i < a.size(); ++i) {
        (*this)(a[i], b[i]);
      }
    } else {
      same = same && a == b;
    }
  }
};

// The C++ form of a value of either binding: C texts, float sequences,
// octet arrays and records have their C++ counterparts, numbers are their
// own.
template<class T, class = void>
struct CppValueOf
{
  using type = T;
};
template<>
struct CppValueOf<rosidl_runtime_c__String>
{
  using type = std::string;
};
template<>
struct CppValueOf<rosidl_runtime_c__float__Sequence>
{
  using type = std::vector<float>;
};
template<size_t N>
struct CppValueOf<uint8_t[N]>
{
  using type = std::array<uint8_t, N>;
};
template<class T>
struct CppValueOf<T, std::enable_if_t<is_record<T>>>
{
  using type = typename CppRecordOf<T>::type;
};
template<class T>
struct CppValueOf<T, std::enable_if_t<is_c_record_sequence<T>>>
{
  using type = std::vector<typename CppRecordOf<typename CSequenceElement<T>::type>::type>;
};

template<class T>
typename CppValueOf<T>::type to_cpp(const T & value)
{
  typename CppValueOf<T>::type cpp{};
  CopyToCpp{}(cpp, value);
  return cpp;
}

// Values (records or members) of either binding, equal by value; C values
// are compared through their C++ forms.
template<class T>
bool same_values(const T & a, const T & b)
{
  SameValues compare;
  if constexpr (std::is_same_v<T, typename CppValueOf<T>::type>) {
    compare(a, b);
  } else {
    compare(to_cpp(a), to_cpp(b));
  }
  return compare.same;
}

// A leaf value as text: numbers in decimal (floats with their bits), texts
// quoted, sequences and arrays in brackets.
std::string leaf_text(const std::string & text);
std::string leaf_text(const std::vector<float> & values);
std::string leaf_text(float value);
std::string leaf_text(bool value);
std::string leaf_text(long long value);
std::string leaf_text(unsigned long long value);
template<class Integer>
std::enable_if_t<std::is_integral_v<Integer>, std::string> leaf_text(Integer value)
{
  if constexpr (std::is_signed_v<Integer>) {
    return leaf_text(static_cast<long long>(value));
  } else {
    return leaf_text(static_cast<unsigned long long>(value));
  }
}
template<size_t N>
std::string leaf_text(const std::array<uint8_t, N> & octets)
{
  std::string text = "[";
  for (uint8_t octet : octets) {
    text += leaf_text(octet) + " ";
  }
  return text + "]";
}

// Appends "path: C value / C++ value" for each leaf in which the C record
// `c` and the C++ record `cpp` differ.
struct MismatchFinder
{
  std::vector<std::string> lines;
  std::string path;

  template<class C, class Cpp>
  void operator()(const char * name, const C & c, const Cpp & cpp)
  {
    const std::string outer = path;
    path += std::string(".") + name;
    if constexpr (is_record<Cpp>) {
      for_each_named_member(*this, c, cpp);
    } else if constexpr (is_cpp_record_sequence<Cpp>) {
      if (c.size != cpp.size()) {
        lines.push_back(path + ": C " + leaf_text(c.size) + " elements / C++ " +
          leaf_text(cpp.size()));
      }
      const std::string sequence = path;
      for (size_t i = 0; i < c.size && i < cpp.size(); ++i) {
        path = sequence + "[" + std::to_string(i) + "]";
        for_each_named_member(*this, c.data[i], cpp[i]);
      }
    } else {
      const Cpp converted = to_cpp(c);
      SameValues compare;
      compare(converted, cpp);
      if (!compare.same) {
        lines.push_back(path + ": C " + leaf_text(converted) + " / C++ " + leaf_text(cpp));
      }
    }
    path = outer;
  }
};

template<class C, class Cpp>
std::vector<std::string> mismatches(const C & c, const Cpp & cpp, const std::string & name)
{
  MismatchFinder compare{{}, name};
  for_each_named_member(compare, c, cpp);
  return compare.lines;
}

// visit(leaf) for every leaf member of a record (texts, sequences, numbers,
// octet arrays), nested records and the elements of sequences of records
// opened up, in declaration (wire) order.
template<class Record, class Visit>
void for_each_leaf(Record & record, Visit && visit)
{
  for_each_member([&visit](auto & member) {
      using Member = std::remove_const_t<std::remove_reference_t<decltype(member)>>;
      if constexpr (is_record<Member>) {
        for_each_leaf(member, visit);
      } else if constexpr (is_cpp_record_sequence<Member>) {
        for (auto & element : member) {
          for_each_leaf(element, visit);
        }
      } else {
        visit(member);
      }
    }, record);
}

// Texts end at their first NUL.
struct CutAtNul
{
  void operator()(std::string & text) const {text.erase(std::min(text.find('\0'), text.size()));}
  template<class T>
  void operator()(T & member) const
  {
    if constexpr (is_record<T>) {
      for_each_member(*this, member);
    } else if constexpr (is_cpp_record_sequence<T>) {
      for (auto & element : member) {
        (*this)(element);
      }
    }
  }
};

template<class Cpp>
Cpp cut_at_nul(Cpp cpp)
{
  CutAtNul{}(cpp);
  return cpp;
}

// Random content for a record of either binding: texts of any octet but
// NUL (which ends a text on the wire), float sequences with arbitrary bit
// patterns (NaNs and infinities included: the wire must carry the bits
// unchanged), sequences of records of random records, numbers over their
// whole range. Lengths are 0, 16, 1 to 15 or
// 17 to the maximum, each as likely.
struct RandomLimits
{
  size_t max_text = 64;
  size_t max_elements = 80;
};

class RandomFill
{
public:
  using Limits = RandomLimits;

  explicit RandomFill(std::mt19937 & rng, Limits limits = {})
  : rng_(rng), limits_(limits) {}

  void operator()(std::string & text)
  {
    text.resize(length(limits_.max_text));
    for (char & octet : text) {
      octet = static_cast<char>(pick(1, 255));
    }
  }
  void operator()(std::vector<float> & values)
  {
    values.resize(length(limits_.max_elements));
    for (float & value : values) {
      const uint32_t bits = static_cast<uint32_t>(rng_());
      std::memcpy(&value, &bits, sizeof(value));
    }
  }
  void operator()(bool & value) {value = pick(0, 1) == 1;}
  template<size_t N>
  void operator()(std::array<uint8_t, N> & octets)
  {
    for (uint8_t & octet : octets) {
      octet = static_cast<uint8_t>(rng_());
    }
  }
  template<class T>
  void operator()(T & value)
  {
    if constexpr (is_record<T>) {
      for_each_member(*this, value);
    } else if constexpr (is_cpp_record_sequence<T>) {
      value.resize(length(limits_.max_elements));
      for (auto & element : value) {
        (*this)(element);
      }
    } else {
      static_assert(std::is_integral_v<T>, "a member kind without random content");
      value = static_cast<T>(rng_());
    }
  }

private:
  size_t length(size_t max)
  {
    const size_t choice = pick(0, 3);
    if (choice == 0 || max == 0) {
      return 0;
    }
    if (choice == 1 || max < 17) {
      return std::min<size_t>(16, max);
    }
    return choice == 2 ? pick(1, 15) : pick(17, max);
  }
  size_t pick(size_t low, size_t high)
  {
    return std::uniform_int_distribution<size_t>(low, high)(rng_);
  }
  std::mt19937 & rng_;
  Limits limits_;
};

// A random C++ record.
template<class Cpp>
Cpp random_message(std::mt19937 & rng, RandomLimits limits = {})
{
  Cpp message;
  RandomFill{rng, limits}(message);
  return message;
}

// Random content for an initialised C record; throws std::bad_alloc when
// the C record cannot take it.
template<class Record>
void random_fill(std::mt19937 & rng, Record & record, RandomLimits limits = {})
{
  using Cpp = typename CppRecordOf<Record>::type;
  if (!copy_to_c(random_message<Cpp>(rng, limits), record)) {
    throw std::bad_alloc();
  }
}

}  // namespace qv_test

#endif  // QV_TEST__VALUES_HPP_
