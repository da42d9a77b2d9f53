#include "text/gbk.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "iconv_counter.h"

namespace {

using namespace std::string_literals;

struct KnownCharacter {
    const char* utf8;
    std::string gbk;
};

// Codes the number reader folds, and a few ordinary ones, as code page 936 defines them.
const KnownCharacter kKnownCharacters[] = {
    {"A5", "A5"},
    {"中文", "\xD6\xD0\xCE\xC4"},
    {"输入时间倒计时关机!",
     "\xCA\xE4\xC8\xEB\xCA\xB1\xBC\xE4\xB5\xB9\xBC\xC6\xCA\xB1\xB9\xD8\xBB\xFA!"},
    {"\u3000", "\xA1\xA1"},  // ideographic space
    {"～", "\xA1\xAB"},
    {"☆", "\xA1\xEE"},
    {"★", "\xA1\xEF"},
    {"５", "\xA3\xB5"},
    {"！", "\xA3\xA1"},
    {"￣", "\xA3\xFE"},  // the last full-width code
    {"€", "\x80"},       // the one single byte above 0x7F
};

TEST(Gbk, KnownCharactersConvertBothWays) {
    for (const auto& [utf8, gbkBytes] : kKnownCharacters) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(gbk::fromUtf8(utf8), gbkBytes);
        EXPECT_EQ(gbk::toUtf8(gbkBytes), utf8);
    }
}

TEST(Gbk, CharactersWithoutGbkFormBecomeQuestionMarks) {
    EXPECT_EQ(gbk::fromUtf8("a😀b"), "a?b");
    EXPECT_EQ(gbk::fromUtf8("😀😀"), "??");
    EXPECT_EQ(gbk::fromUtf8("5\u20BF"), "5?");  // bitcoin sign, newer than GBK
    EXPECT_EQ(gbk::fromUtf8("中😀文"), "\xD6\xD0?\xCE\xC4");
}

TEST(Gbk, InvalidUtf8BecomesQuestionMarksWithoutSwallowingWhatFollows) {
    EXPECT_EQ(gbk::fromUtf8("\xFF"), "?");
    EXPECT_EQ(gbk::fromUtf8("a\x80z"), "a?z");            // stray continuation byte
    EXPECT_EQ(gbk::fromUtf8("a\xE4z5"), "a?z5");          // three-byte lead cut short by ASCII
    EXPECT_EQ(gbk::fromUtf8("\xF0\x9F"s + "12"), "?12");  // four-byte lead cut short
    EXPECT_EQ(gbk::fromUtf8("\xE4\xB8"), "?");            // cut short by the end
    EXPECT_EQ(gbk::fromUtf8("\xC0\xAF"), "??");           // overlong '/': no valid lead at all
}

TEST(Gbk, EmptyAndZeroBytes) {
    EXPECT_EQ(gbk::fromUtf8(""), "");
    EXPECT_EQ(gbk::toUtf8(""), "");
    EXPECT_EQ(gbk::fromUtf8("a\0b"s), "a\0b"s);
    EXPECT_EQ(gbk::toUtf8("a\0b"s), "a\0b"s);
}

TEST(Gbk, UndecodableBytesBecomeReplacementCharacters) {
    const std::string replacement = "\uFFFD";
    EXPECT_EQ(gbk::toUtf8("5\xD6"), "5" + replacement);  // lone lead byte at the end
    // 0xFF leads nothing; A1 40 is a pair GBK leaves undefined.
    EXPECT_EQ(gbk::toUtf8("\xFF"s + "5"), replacement + "5");
    EXPECT_EQ(gbk::toUtf8("\xA1\x40"s + "5"), replacement + "5");
    EXPECT_EQ(gbk::toUtf8("\xD6\xD0\xD6"), "中" + replacement);
}

TEST(Gbk, LongTextsSurviveTheRoundTrip) {
    std::string utf8;
    for (int i = 0; i < 500; ++i) {
        utf8 += "倒计时 ５ minutes ★ ";
    }
    const std::string encoded = gbk::fromUtf8(utf8);
    EXPECT_EQ(encoded.find('?'), std::string::npos);
    EXPECT_EQ(gbk::toUtf8(encoded), utf8);
}

std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// A text full of characters GBK cannot hold, or of bytes that form no character, costs what any
// text of its length costs: each character reaches iconv once, not with the rest of the text
// behind it (which made a long paste of them take seconds).
TEST(Gbk, EveryCharacterReachesIconvOnce) {
    constexpr int kCharacters = 3000;
    struct CostCase {
        const char* what;
        std::string text;
        bool toUtf8;
    };
    const CostCase cases[] = {
        {"Thai", repeated("ก", kCharacters), false},
        {"replacement characters", repeated("\uFFFD", kCharacters), false},
        {"invalid UTF-8", repeated("\xFF", kCharacters), false},
        {"emoji between Chinese", repeated("中😀", kCharacters), false},
        {"bytes GBK leaves undefined", repeated("\xFF\xA1\x40", kCharacters), true},
    };
    for (const auto& [what, text, toUtf8] : cases) {
        SCOPED_TRACE(what);
        iconv_counter::reset();
        const std::string converted = toUtf8 ? gbk::toUtf8(text) : gbk::fromUtf8(text);
        EXPECT_GE(converted.size(), static_cast<std::size_t>(kCharacters));
        EXPECT_GE(iconv_counter::bytesOffered(), static_cast<std::size_t>(kCharacters));
        EXPECT_LE(iconv_counter::bytesOffered(), text.size());
    }
}

struct PrefixCase {
    std::string text;
    std::size_t maxBytes;
    std::string expected;
};

TEST(Gbk, FittingPrefixNeverCutsADoubleByteCharacter) {
    const std::string zhong = "\xD6\xD0";  // 中
    const std::string euro = "\x80";
    const PrefixCase cases[] = {
        {"", 5, ""},
        {"abc", 0, ""},
        {"abc", 2, "ab"},
        {"abc", 10, "abc"},
        {zhong + zhong, 3, zhong},
        {zhong + zhong, 4, zhong + zhong},
        {"a" + zhong, 2, "a"},
        {"a" + zhong, 3, "a" + zhong},
        {zhong, 1, ""},
        {"ab\xD6", 10, "ab"},  // a lone lead byte is not a character to keep
        // The euro sign is one byte: it fits alone and must not pair with what follows.
        {euro, 1, euro},
        {"5" + euro, 2, "5" + euro},
        {euro + zhong, 3, euro + zhong},
        {euro + zhong, 2, euro},
        {euro + "5", 1, euro},
        {"\xFF"s + "5", 2, "\xFF"s + "5"},
    };
    for (const auto& [text, maxBytes, expected] : cases) {
        SCOPED_TRACE(::testing::Message() << "text bytes " << text.size() << ", max " << maxBytes
                                          << ", " << gbk::toUtf8(text));
        EXPECT_EQ(gbk::fittingPrefix(text, maxBytes), expected);
    }
}

TEST(Gbk, FittingPrefixOfMixedTextDecodesCleanlyAtEveryLimit) {
    const std::string text = gbk::fromUtf8("5分钟€ab★中");
    for (std::size_t max = 0; max <= text.size() + 1; ++max) {
        const std::string_view prefix = gbk::fittingPrefix(text, max);
        SCOPED_TRACE(max);
        EXPECT_LE(prefix.size(), max);
        EXPECT_GE(prefix.size() + 1, std::min(max, text.size()));  // at most one byte given up
        EXPECT_EQ(text.compare(0, prefix.size(), prefix), 0);
        EXPECT_EQ(gbk::toUtf8(prefix).find("\uFFFD"), std::string::npos);
    }
}

}  // namespace
