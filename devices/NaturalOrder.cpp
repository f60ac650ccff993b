// SPDX-License-Identifier: MIT
#include "devices/NaturalOrder.h"

#include <cctype>
#include <cstddef>

namespace quintarel {
namespace {

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

char Lower(char c) {
  return char(std::tolower(static_cast<unsigned char>(c)));
}

// The digits from i on, without their leading zeros; i moves past them.
std::string_view DigitRun(std::string_view name, std::size_t& i) {
  while (i < name.size() && name[i] == '0' && i + 1 < name.size() && IsDigit(name[i + 1])) {
    ++i;
  }
  const std::size_t start = i;
  while (i < name.size() && IsDigit(name[i])) {
    ++i;
  }
  return name.substr(start, i - start);
}

// Negative, zero or positive as a comes before, beside or after b, case aside.
int Compare(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      const std::string_view x = DigitRun(a, i);
      const std::string_view y = DigitRun(b, j);
      if (x.size() != y.size()) {
        return x.size() < y.size() ? -1 : 1;
      }
      if (const int order = x.compare(y); order != 0) {
        return order;
      }
      continue;
    }
    if (IsDigit(a[i]) != IsDigit(b[j])) {
      return IsDigit(a[i]) ? -1 : 1;
    }
    if (Lower(a[i]) != Lower(b[j])) {
      return Lower(a[i]) < Lower(b[j]) ? -1 : 1;
    }
    ++i;
    ++j;
  }
  return (i < a.size()) - (j < b.size());
}

}  // namespace

bool NaturalLess(std::string_view a, std::string_view b) {
  const int order = Compare(a, b);
  return order != 0 ? order < 0 : a < b;
}

}  // namespace quintarel
