/*
 * Turns YAML text into a ConfigMap and back. On the way in, yaml-cpp sends its events to
 * BoundedBuilder, which keeps a stack of open collections and passes each finished node to its
 * parent through complete(). Values and open collections are counted as the events arrive, so a
 * refusal stops the parse at once. It travels as an Unusable exception and ends in parseConfigText
 * as the failure text. On the way out, emitValue walks the values recursively and picks a notation
 * for each type that plainScalar or the quoted-text rule resolves to that type again.
 */
#include "infrastructure/config/config_yaml.hpp"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/yaml.h>

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zelk {
namespace {

// Keys whose readers take the value's text: a list or mapping there is not a setting.
constexpr std::array<std::string_view, 7> kTextKeys = {"host",     "port",       "database", "username",
                                                       "password", "client_dir", "dbc_path"};

// A file that parses but cannot be used; the reason is for the user.
class Unusable : public std::runtime_error {
 public:
  // The base class gets UTF-8 text for what(); the QString is kept so that parseConfigText can
  // pass it on without converting back.
  explicit Unusable(const QString& reason) : std::runtime_error(reason.toStdString()), reason_(reason) {}
  const QString& reason() const { return reason_; }

 private:
  QString reason_;
};

// The match is exact, so "tRUE" is in none of the word lists below and stays text.
bool isOneOf(std::string_view text, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), text) != words.end();
}

// False for empty text, so a lone "-" or a bare "0x" is not taken for an integer.
bool allOf(std::string_view text, bool (*accept)(char)) {
  return !text.empty() && std::all_of(text.begin(), text.end(), accept);
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isOctDigit(char c) { return c >= '0' && c <= '7'; }

// [-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)?
bool isFloatText(std::string_view text) {
  std::size_t i = 0;
  // Moves i past a run of digits and returns its length; zero means that a required digit is
  // missing.
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (digits() == 0) return false;
  } else {
    if (digits() == 0) return false;
    if (i < text.size() && text[i] == '.') {
      ++i;
      // The count is ignored because digits after the point are optional here: "1." is a float,
      // while "." alone was refused above.
      digits();
    }
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (digits() == 0) return false;
  }
  // Leftover characters make it text: "1.2.3" stops at the second point.
  return i == text.size();
}

// The caller strips any sign or base prefix first, since from_chars knows neither "+" nor "0x".
// Gives nullopt when the number does not fit: 9223372036854775807 parses, 9223372036854775808 does
// not.
std::optional<qlonglong> parseInteger(std::string_view digits, int base, bool negative) {
  // Parsed with its sign, so the most negative value fits.
  std::string signedText = negative ? "-" : "";
  signedText.append(digits);
  qlonglong value = 0;
  const auto [end, ec] = std::from_chars(signedText.data(), signedText.data() + signedText.size(), value, base);
  if (ec != std::errc() || end != signedText.data() + signedText.size()) return std::nullopt;
  return value;
}

// A plain scalar resolved as the YAML core schema does.
QVariant plainScalar(const std::string& key, const std::string& text) {
  if (isOneOf(text, {"", "~", "null", "Null", "NULL"})) return QVariant::fromValue(nullptr);
  if (isOneOf(text, {"true", "True", "TRUE"})) return QVariant(true);
  if (isOneOf(text, {"false", "False", "FALSE"})) return QVariant(false);
  const std::string_view view(text);
  // front() needs at least one character; empty text has already returned as null.
  const bool negative = view.front() == '-';
  const std::string_view unsignedPart = (negative || view.front() == '+') ? view.substr(1) : view;
  std::optional<qlonglong> integer;
  bool isInteger = false;
  // Leading zeros do not mean octal: "010" is 10, and only "0o10" is 8.
  if (allOf(unsignedPart, isDigit)) {
    isInteger = true;
    integer = parseInteger(unsignedPart, 10, negative);
  } else if (view.starts_with("0x") && allOf(view.substr(2), isHexDigit)) {
    isInteger = true;
    integer = parseInteger(view.substr(2), 16, false);
  } else if (view.starts_with("0o") && allOf(view.substr(2), isOctDigit)) {
    isInteger = true;
    integer = parseInteger(view.substr(2), 8, false);
  }
  if (isInteger) {
    // Too large for an integer: keep the text, as a port field can still show it.
    return integer ? QVariant(*integer) : QVariant(QString::fromStdString(text));
  }
  if (isFloatText(text)) {
    // from_chars accepts a leading minus but no plus, so "+1.5" is parsed as "1.5".
    const std::string_view number = view.front() == '+' ? view.substr(1) : view;
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A literal such as 1e999 matches the float pattern but fits no double, so the whole file is
    // refused instead of the setting silently becoming infinity. Infinity has to be spelled out,
    // as handled below.
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
      throw Unusable(QStringLiteral("%1 的值 %2 超出数值范围")
                         .arg(QString::fromStdString(key), QString::fromStdString(text.substr(0, 40))));
    }
    return QVariant(value);
  }
  if (isOneOf(text, {".inf", ".Inf", ".INF", "+.inf", "+.Inf", "+.INF"})) return QVariant(INFINITY);
  if (isOneOf(text, {"-.inf", "-.Inf", "-.INF"})) return QVariant(-INFINITY);
  if (isOneOf(text, {".nan", ".NaN", ".NAN"})) return QVariant(NAN);
  return QVariant(QString::fromStdString(text));
}

// Builds the values from the parser's events, so every alias, every value and
// every level is counted before anything grows.
class BoundedBuilder : public YAML::EventHandler {
 public:
  struct Node {
    QVariant value;
    // Complete() drops an entry whose key has no text here.
    std::optional<std::string> scalarText;  // a key's text; nullopt for null and collections
    // Kept beside value because a QVariantMap sorts its keys and would lose the file order.
    std::shared_ptr<const ConfigMap> ordered;  // a mapping's entries in file order
    // The node itself plus everything inside it, aliases expanded. Mapping keys count too, so {a:
    // 1} is 3.
    std::size_t values = 1;
  };

  // Stays empty until the outermost node is complete, and for good when the text holds no
  // document.
  std::optional<Node> root;

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark&, YAML::anchor_t anchor) override {
    count(1);
    complete(Node{QVariant::fromValue(nullptr), std::nullopt, nullptr, 1}, anchor);
  }

  // Inserts a copy of the finished node and charges its full size before copying. A list of nine
  // scalars counts 10, so ten aliases to it add 100; lists of aliases to lists therefore reach the
  // limit quickly even in a tiny file.
  void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override {
    // An anchored collection enters anchors_ only when it closes, so an alias inside it would
    // otherwise be reported as undefined.
    if (open_.contains(anchor)) throw Unusable(QStringLiteral("别名引用了包含它自己的节点"));
    const auto found = anchors_.find(anchor);
    if (found == anchors_.end()) throw Unusable(QStringLiteral("别名引用了未定义的锚点"));
    count(found->second.values);
    complete(found->second, YAML::NullAnchor);
  }

  void OnScalar(const YAML::Mark&, const std::string& tag, YAML::anchor_t anchor, const std::string& text) override {
    count(1);
    // A quoted scalar carries the tag "!" and is always text; a key is only its text.
    const bool isKey = !stack_.empty() && stack_.back().isMap && !stack_.back().pendingKey;
    // A key skips plainScalar, so a key written 123 or true keeps its spelling and a key like
    // 1e999 is not refused as a number.
    QVariant value = tag == "!" || isKey ? QVariant(QString::fromStdString(text)) : plainScalar(currentKey(), text);
    complete(Node{std::move(value), text, nullptr, 1}, anchor);
  }

  void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t anchor, YAML::EmitterStyle::value) override {
    open(false, anchor);
  }
  void OnSequenceEnd() override { close(); }
  void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t anchor, YAML::EmitterStyle::value) override {
    open(true, anchor);
  }
  void OnMapEnd() override { close(); }

 private:
  // A collection still being read. In a mapping, keys and values arrive as alternating nodes, and
  // pendingKey tells which is due: empty means that the next node is a key.
  struct Frame {
    bool isMap = false;
    YAML::anchor_t anchor = YAML::NullAnchor;
    QVariantList list;
    std::shared_ptr<ConfigMap> entries = std::make_shared<ConfigMap>();
    std::optional<Node> pendingKey;
    std::size_t values = 1;
  };

  void count(std::size_t values) {
    total_ += values;
    // Exactly kMaxConfigValues values still pass; the next one is refused.
    if (total_ > kMaxConfigValues) {
      throw Unusable(QStringLiteral("值的数量(含别名展开)超过 %1 个").arg(kMaxConfigValues));
    }
  }

  // The root key whose value is being read, for the reason of a refusal.
  std::string currentKey() const {
    // Looks at the outermost frame, not the innermost: for a bad number in "a: {b: 1e999}" the
    // message names a.
    if (stack_.empty() || !stack_.front().isMap) return {};
    const Frame& top = stack_.front();
    return top.pendingKey && top.pendingKey->scalarText ? *top.pendingKey->scalarText : std::string();
  }

  void open(bool isMap, YAML::anchor_t anchor) {
    // The root opens with an empty stack, so a collection at level n below it sees n open frames.
    // With a limit of 16, level 16 passes and level 17 is refused.
    if (stack_.size() > static_cast<std::size_t>(kMaxConfigDepth)) {
      throw Unusable(QStringLiteral("嵌套超过 %1 层").arg(kMaxConfigDepth));
    }
    count(1);
    if (anchor != YAML::NullAnchor) open_.insert(anchor);
    Frame frame;
    frame.isMap = isMap;
    frame.anchor = anchor;
    stack_.push_back(std::move(frame));
  }

  void close() {
    Frame frame = std::move(stack_.back());
    // Popped before complete() runs, so that the parent is on top of the stack and receives the
    // node.
    stack_.pop_back();
    Node node;
    node.values = frame.values;
    if (frame.isMap) {
      QVariantMap map;
      for (const auto& [key, value] : frame.entries->entries()) map.insert(QString::fromStdString(key), value);
      node.value = map;
      node.ordered = frame.entries;
    } else {
      node.value = frame.list;
    }
    // From here on the collection may be aliased; complete() stores it in anchors_.
    if (frame.anchor != YAML::NullAnchor) open_.erase(frame.anchor);
    complete(std::move(node), frame.anchor);
  }

  // Hands a finished node to its place: the root when nothing is open, else the end of the open
  // list, the pending key, or the value for that key.
  void complete(Node node, YAML::anchor_t anchor) {
    // Copied first, because the node is moved away below.
    if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
    if (stack_.empty()) {
      root = std::move(node);
      return;
    }
    Frame& top = stack_.back();
    // Added for keys and values alike, so that an alias to the parent is later charged for all it
    // contains.
    top.values += node.values;
    if (!top.isMap) {
      top.list.append(node.value);
      return;
    }
    if (!top.pendingKey) {
      top.pendingKey = std::move(node);
      return;
    }
    // Only scalar keys name a setting; others are left out.
    if (top.pendingKey->scalarText) {
      // As valid UTF-8, so that a rewrite emits a key the parser reads back.
      const std::string key = QString::fromStdString(*top.pendingKey->scalarText).toStdString();
      // One open frame means the entry belongs to the root mapping. A nested "host" may hold a
      // list, and null is accepted at the root as well.
      if (stack_.size() == 1 && isTextKey(key) && (node.value.typeId() == QMetaType::QVariantList ||
                                                    node.value.typeId() == QMetaType::QVariantMap)) {
        throw Unusable(QStringLiteral("%1 的值应为文本").arg(QString::fromStdString(key)));
      }
      top.entries->set(key, std::move(node.value));
    }
    // Cleared for a dropped entry too, or the next key would be taken as a value.
    top.pendingKey.reset();
  }

  static bool isTextKey(const std::string& key) {
    return std::find(kTextKeys.begin(), kTextKeys.end(), key) != kTextKeys.end();
  }

  std::vector<Frame> stack_;
  // Finished anchored nodes, from which aliases are copied.
  std::unordered_map<YAML::anchor_t, Node> anchors_;
  // Anchors of collections that are still open; an alias to one of them would contain itself.
  std::unordered_set<YAML::anchor_t> open_;
  std::size_t total_ = 0;
};

bool isBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

// A root key stays plain, as people write it, only when it is a plain name:
// the emitter's own check lets a long key with a ":" before a carriage return
// through unquoted, which then reads back as another map.
bool isPlainName(const std::string& key) {
  // A leading "-" or "." is left to quoting because "-", "---" and "..." have their own meaning in
  // YAML.
  if (key.empty() || key.front() == '-' || key.front() == '.') return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
  });
}

// A simple key may span at most 1024 characters once written (escapes grow it):
// longer keys are written in the explicit "? key" form.
void emitKey(YAML::Emitter& out, const std::string& key, bool quoted) {
  // An escape like \x01 turns one byte into four characters, so a 200-byte key stays near 800,
  // below the limit.
  if (key.size() > 200) out << YAML::LongKey;
  out << YAML::Key;
  if (quoted || !isPlainName(key)) out << YAML::DoubleQuoted;
  out << key << YAML::Value;
}

// Numbers, booleans and null are written plain and strings always quoted, so the text "123" comes
// back as text and the number 123 as a number.
void emitValue(YAML::Emitter& out, const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      out << YAML::TrueFalseBool << value.toBool();
      break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      out << value.toString().toStdString();
      break;
    case QMetaType::Double:
    case QMetaType::Float: {
      const double d = value.toDouble();
      if (std::isnan(d)) {
        out << ".nan";
      } else if (std::isinf(d)) {
        out << (d < 0 ? "-.inf" : ".inf");
      } else {
        // 17 significant digits are enough to restore any double exactly.
        std::string text = QString::number(d, 'g', 17).toStdString();
        // The 'g' format writes 3.0 as "3", which would read back as an integer; "3.0" keeps the
        // type.
        if (text.find_first_of(".eE") == std::string::npos) text += ".0";
        out << text;
      }
      break;
    }
    case QMetaType::QVariantList:
      out << YAML::BeginSeq;
      for (const auto& item : value.toList()) emitValue(out, item);
      out << YAML::EndSeq;
      break;
    case QMetaType::QVariantMap: {
      out << YAML::BeginMap;
      const auto map = value.toMap();
      for (auto it = map.begin(); it != map.end(); ++it) {
        // Nested keys are always quoted and come in the sorted order of QVariantMap; only root
        // keys keep the order of the ConfigMap.
        emitKey(out, it.key().toStdString(), true);
        emitValue(out, it.value());
      }
      out << YAML::EndMap;
      break;
    }
    case QMetaType::Nullptr:
    // An invalid QVariant is written as null as well.
    case QMetaType::UnknownType:
      out << YAML::Null;
      break;
    default:
      out << YAML::DoubleQuoted << value.toString().toStdString();
      break;
  }
}

}  // namespace

// Returns one of three results: a filled map, an empty map without failure when there is nothing
// to read, or a failure with an empty map. The map is assigned only at the very end, so a refused
// file never yields half its settings.
ConfigParseResult parseConfigText(std::string_view text) {
  ConfigParseResult result;
  if (isBlank(text)) return result;
  if (text.size() > kMaxConfigFileBytes) {
    result.failure = QStringLiteral("文件大于 %1 KiB").arg(kMaxConfigFileBytes / 1024);
    return result;
  }
  BoundedBuilder builder;
  try {
    std::istringstream in{std::string(text)};
    YAML::Parser parser(in);
    // Reads one document only; anything after a following "---" is not looked at.
    parser.HandleNextDocument(builder);
  } catch (const Unusable& unusable) {
    result.failure = unusable.reason();
    return result;
  } catch (const YAML::ParserException& ex) {
    result.syntaxError = ex.what();
    result.failure = QStringLiteral("第 %1 行第 %2 列有语法错误").arg(ex.mark.line + 1).arg(ex.mark.column + 1);
    return result;
  }
  // A document of only comments (or an explicit null) makes no setting.
  if (!builder.root || builder.root->value.typeId() == QMetaType::Nullptr) return result;
  // Only a mapping sets ordered, so a root list or a single scalar ends here.
  if (!builder.root->ordered) {
    result.failure = QStringLiteral("根节点不是键值映射");
    return result;
  }
  result.map = *builder.root->ordered;
  return result;
}

std::string renderConfigText(const ConfigMap& map) {
  YAML::Emitter out;
  out << YAML::BeginMap;
  for (const auto& [key, value] : map.entries()) {
    emitKey(out, key, false);
    emitValue(out, value);
  }
  out << YAML::EndMap;
  return std::string(out.c_str()) + "\n";
}

}  // namespace zelk
