#pragma once

#include <string_view>
#include <vector>

#include "Engine/Base/OrderedMap.h"

namespace velmarsk {

/// Something that is drawn by chance, or a pointer to it.
template <class T>
concept IWeight = requires(const T& item) {
  item.Weight();
}
|| requires(const T& item) {
  item->Weight();
};

/// Weighted draws and a stable sort.
namespace GameTool {

/// One key, with the chance of its weight; 0 when no weight is positive.
int GetRandomIntByWeight(const OrderedMap<int, int>& prop);
/// The same from a cell "key|weight,key|weight". A repeated key or a row without a weight throws.
int GetRandomIntByWeight(std::string_view config);

/// The positions that `count` draws without replacement pick. Rounding can make a draw pick nothing.
std::vector<size_t> DrawByWeight(const std::vector<int>& weights, int count);

/// `count` different items in the order drawn, or the whole list as it is when it has no more than that.
template <IWeight T>
std::vector<T> GetRandomElements(const std::vector<T>& dataList, int count) {
  if (count >= std::ssize(dataList)) {
    return dataList;
  }
  std::vector<int> weights;
  for (const T& item : dataList) {
    if constexpr (requires { item.Weight(); }) {
      weights.push_back(item.Weight());
    } else {
      weights.push_back(item->Weight());
    }
  }
  std::vector<T> drawn;
  for (const size_t position : DrawByWeight(weights, count)) {
    drawn.push_back(dataList[position]);
  }
  return drawn;
}

/// Stable, and unlike std::stable_sort well defined for any `comparison`, which is above 0 when its first belongs
/// later.
template <class T, class Comparison>
void InsertionSort(std::vector<T>& list, Comparison comparison) {
  for (size_t i = 1; i < list.size(); ++i) {
    for (size_t j = i; j > 0 && comparison(list[j - 1], list[j]) > 0; --j) {
      std::swap(list[j - 1], list[j]);
    }
  }
}

/// True for an empty text, list or map, and for a pointer or optional to nothing or to such.
template <class T>
bool IsNullOrEmpty(const T& obj) {
  if constexpr (requires { obj.empty(); }) {
    return obj.empty();
  } else if constexpr (requires { *obj; }) {
    return !obj || IsNullOrEmpty(*obj);
  } else {
    return false;
  }
}

}  // namespace GameTool
}  // namespace velmarsk
