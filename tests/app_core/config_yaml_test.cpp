// Reading config.yaml text: what the parser accepts, and the hostile or
// unconvertible files it refuses with a reason instead of crashing, recursing
// or expanding aliases without end.
#include <gtest/gtest.h>

#include <string>

#include "infrastructure/config/config_yaml.hpp"

namespace zelk {
namespace {

// n levels of `lN: &lN [*lN-1, ...]`, each level ten times the one below.
std::string aliasBomb(int levels) {
  // Level 0 holds ten scalars, so level n expands to 10^(n+1): aliasBomb(9) is ten short lines
  // that stand for 10^10 values. The parser has to count while it expands, since the size of the
  // text gives no warning.
  std::string text = "l0: &l0 [x, x, x, x, x, x, x, x, x, x]\n";
  for (int i = 1; i <= levels; ++i) {
    const std::string below = "*l" + std::to_string(i - 1);
    text += "l" + std::to_string(i) + ": &l" + std::to_string(i) + " [";
    for (int j = 0; j < 10; ++j) text += (j ? ", " : "") + below;
    text += "]\n";
  }
  return text;
}

// A depth of 2 gives "deep: [[]]". The brackets balance, so depth is the only ground for refusing
// the text.
std::string nested(int depth) { return "deep: " + std::string(depth, '[') + std::string(depth, ']') + "\n"; }

TEST(ConfigYaml, RefusesHostileAndUnconvertibleFiles) {
  struct Case {
    const char* name;
    std::string text;
    const char* reason;  // a part of the user's message
  };
  // Two cases sit right at a limit. kMaxConfigDepth + 1 is one level more than the next test
  // accepts, and the large value alone fills kMaxConfigFileBytes, so its key, colon, space and
  // line break take the text four bytes over.
  const Case cases[] = {
      {"self-referencing alias", "a: &a [*a]", "包含它自己"},
      {"alias inside its own mapping", "a: &a {b: {c: *a}}\n", "包含它自己"},
      {"alias expansion", aliasBomb(9), "超过 10000"},
      {"nesting", nested(kMaxConfigDepth + 1), "嵌套超过"},
      {"nesting beyond the parser's own guard", nested(5000), "嵌套超过"},
      {"port overflows a double", "port: 1e400\n", "port 的值 1e400 超出数值范围"},
      {"negative overflow", "ratio: -1e400\n", "超出数值范围"},
      {"list where a text is expected", "host: [a, b]\n", "host 的值应为文本"},
      {"mapping where a text is expected", "dbc_path: {x: 1}\n", "dbc_path 的值应为文本"},
      {"too large", "k: " + std::string(kMaxConfigFileBytes, 'x') + "\n", "KiB"},
      {"syntax error", "host: [127.0.0.1\n", "语法错误"},
      {"undefined alias", "a: *nothing\n", "语法错误"},
      {"list root", "- a\n- b\n", "根节点"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ConfigParseResult result = parseConfigText(c.text);
    ASSERT_TRUE(result.failure.has_value());
    EXPECT_TRUE(result.failure->contains(QString::fromUtf8(c.reason))) << result.failure->toStdString();
    // A refusal yields no partial map, even when some entries could have been read before the
    // fault.
    EXPECT_TRUE(result.map.empty());
  }
}

TEST(ConfigYaml, ReadsBoundedAliasesNestingAndScalarsOfTheCoreSchema) {
  const ConfigParseResult result = parseConfigText(
      "base: &p 3307\nport: *p\nlist: &l [1, 2]\ncopy: *l\n" + nested(kMaxConfigDepth) +
      "big: 99999999999999999999\nhex: 0x1F\noct: 0o17\nneg: -9223372036854775808\nplus: +5\n"
      "f: +1.5e3\ntiny: .5\nquoted: \"123\"\nnone: ~\ninf: -.inf\nword: hello\n1: numeric key\n"
      "? [complex, key]\n: dropped\n");
  ASSERT_FALSE(result.failure.has_value()) << result.failure->toStdString();
  const ConfigMap& map = result.map;
  EXPECT_EQ(map.value("port").toLongLong(), 3307);
  // An alias to a list yields the list's own elements, not a reference to them.
  EXPECT_EQ(map.value("copy").toList().size(), 2);
  EXPECT_EQ(map.value("big").typeId(), QMetaType::QString);  // too large for an integer: kept as text
  // Hexadecimal 1F is 16 + 15 = 31, and octal 17 below is 8 + 7 = 15.
  EXPECT_EQ(map.value("hex").toLongLong(), 31);
  EXPECT_EQ(map.value("oct").toLongLong(), 15);
  // The digits without the sign are one more than the largest qlonglong, so the sign has to be
  // part of the conversion; reading the number first and negating it afterwards would overflow.
  EXPECT_EQ(map.value("neg").toLongLong(), std::numeric_limits<qlonglong>::min());
  EXPECT_EQ(map.value("plus").toLongLong(), 5);
  EXPECT_EQ(map.value("f").toDouble(), 1500.0);
  EXPECT_EQ(map.value("tiny").toDouble(), 0.5);
  // Quotes decide the type: 123 in quotes stays text although its digits would make an integer.
  EXPECT_EQ(map.value("quoted").typeId(), QMetaType::QString);
  EXPECT_EQ(map.value("none").typeId(), QMetaType::Nullptr);
  EXPECT_EQ(map.value("inf").toDouble(), -INFINITY);
  EXPECT_EQ(map.text("word"), QStringLiteral("hello"));
  // Keys are text in the map, so the numeric key 1 is found as "1".
  EXPECT_EQ(map.text("1"), QStringLiteral("numeric key"));
  EXPECT_EQ(map.size(), 17u);  // the complex key is left out
}

// An empty document, a lone null and a file of comments all count as no settings, unlike a list or
// scalar root, which is a failure.
TEST(ConfigYaml, CommentsOnlyOrNullMakeNoSettingAndAreNotRefused) {
  for (const char* text : {"# all settings commented out\n# host: x\n", "~\n", "---\n...\n"}) {
    SCOPED_TRACE(text);
    const ConfigParseResult result = parseConfigText(text);
    EXPECT_FALSE(result.failure.has_value());
    EXPECT_TRUE(result.map.empty());
  }
}

TEST(ConfigYaml, RenderedTextReadsBackToTheSameValues) {
  // The inner key contains a colon and a space, which would split it into key and value if it were
  // written without quotes.
  QVariantMap nestedMap{{QStringLiteral("k: v"), QVariantList{1, QStringLiteral("two")}}};
  const ConfigMap map{{"host", QStringLiteral("true")},
                      {"port", QStringLiteral("3306")},
                      {"number", QVariant(qlonglong(42))},
                      {"ratio", QVariant(0.1)},
                      {"whole", QVariant(100000.0)},
                      {"use_ssl", QVariant(true)},
                      {"nothing", QVariant::fromValue(nullptr)},
                      {"text with: colon", QStringLiteral("line1\nline2 \"quoted\" 中文")},
                      {std::string(300, 'k') + "a:\r", QStringLiteral("a long key with a break after a colon")},
                      {"nested", nestedMap}};
  // The text values true and 3306 must come back as text, and the 300-character key holds a colon
  // and a carriage return that would end or break it if written bare.
  const ConfigParseResult result = parseConfigText(renderConfigText(map));
  ASSERT_FALSE(result.failure.has_value()) << result.failure->toStdString();
  EXPECT_EQ(result.map, map);

  // Keys a rewrite must still write readably: past the 1024-character limit of
  // a simple key, and bytes that are not UTF-8 (kept as U+FFFD).
  const std::string longKey(2000, 'k');
  const ConfigParseResult odd = parseConfigText("? " + longKey + "\n: 1\n\xfe\xff\xff key: 2\n");
  ASSERT_FALSE(odd.failure.has_value()) << odd.failure->toStdString();
  // The first parse has already replaced the invalid bytes, so this second pass checks that the
  // replaced key and the long key stay stable from one rewrite to the next.
  const ConfigParseResult again = parseConfigText(renderConfigText(odd.map));
  ASSERT_FALSE(again.failure.has_value()) << again.failure->toStdString();
  EXPECT_EQ(again.map, odd.map);
  EXPECT_EQ(again.map.text(longKey), QStringLiteral("1"));
  // Each of the three invalid bytes became its own U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(again.map.text("\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd key"), QStringLiteral("2"));
}

}  // namespace
}  // namespace zelk
