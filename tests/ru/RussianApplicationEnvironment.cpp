// SPDX-License-Identifier: MIT
// One application object for the whole test program, with the Russian texts in force.
#include <gtest/gtest.h>

#include <memory>

#include "ru/RussianTranslation.h"
#include "ui/Application.h"

namespace quintarel {
namespace {

class RussianApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    application_ = std::make_unique<Application>(argc_, argv_);
    translation_ = std::make_unique<RussianTranslation>();
  }
  void TearDown() override {
    translation_.reset();
    application_.reset();
  }

 private:
  int argc_ = 1;
  char name_[9] = "ru_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<Application> application_;
  std::unique_ptr<RussianTranslation> translation_;
};

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new RussianApplicationEnvironment);

}  // namespace
}  // namespace quintarel
