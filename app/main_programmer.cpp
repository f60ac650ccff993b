// SPDX-License-Identifier: MIT
// programmer: the English edition.
#include <exception>

#include "RunMainWindow.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
  using namespace quintarel;
  Application application(argc, argv);
  try {
    RunMainWindow(EnglishEdition());
  } catch (...) {
    ShowException(std::current_exception());
  }
  return 0;
}
