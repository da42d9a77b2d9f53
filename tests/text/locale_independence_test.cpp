// The toolkit calls setlocale(LC_ALL, "") at start, so the numbers must read and print the
// same under a locale whose decimal separator is a comma.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "text/texts.h"

namespace {

class CommaLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr && commaIsTheSeparator()) {
                return;
            }
        }
        std::setlocale(LC_ALL, saved_.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is available";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

  private:
    static bool commaIsTheSeparator() {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
        return std::string(buffer) == "1,5";
    }
    std::string saved_;
};

TEST_F(CommaLocale, NumbersStillUseThePoint) {
    EXPECT_EQ(texts::ofDouble(30.6), "30.6");
    EXPECT_EQ(texts::ofDouble(-0.4), "-0.4");
    EXPECT_EQ(texts::ofDouble(1.5e-5), "1.5e-005");
    EXPECT_EQ(texts::ofDouble(1234567.125), "1234567.125");  // and no thousands separator
    EXPECT_EQ(texts::numberOf("30.6"), 30.6);
    EXPECT_EQ(texts::numberOf("0.51"), 0.51);
    EXPECT_EQ(texts::numberOf("1,5"), 1.0);  // a comma ends the number as always
    EXPECT_EQ(texts::numberOf("1.5e3"), 1500.0);
    EXPECT_EQ(texts::integerOf("1.234"), 1);
    EXPECT_EQ(texts::ofDouble(texts::numberOf("29.6") - 1.0), "28.6");
}

}  // namespace
