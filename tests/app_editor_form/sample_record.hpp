// A record with one field of every kind, and the record form over it that
// the form tests share: `quality` is a select (fallback 1), `mask` a flag
// mask, `caption` a nullable text edited by a plain input.
#pragma once

#include <cstdint>
#include <limits>

#include "entity/zelk_record.hpp"
#include "form_model/record_form.hpp"
#include "widget/locale/zelk_locale_picker.hpp"

#define ZELK_SAMPLE_FIELDS(F)                 \
  F(id, "ID", Int, 0)                         \
  F(strict, "Strict", StrictInt, 0)           \
  F(ratio, "Ratio", Double, 1.0)              \
  F(name, "Name", Text, "")                   \
  F(big, "Big", UInt64, 0)                    \
  F(maybeInt, "MaybeInt", NullableInt, 0)     \
  F(maybeRatio, "MaybeRatio", NullableDouble, 0.0) \
  F(maybeText, "MaybeText", NullableText, "") \
  F(quality, "Quality", Int, 0)               \
  F(mask, "Mask", Int, 0)                     \
  F(caption, "Caption", NullableText, "")     \
  F(target, "Target", Int, 0)

namespace zelk::test {

struct SampleRecord {
  ZELK_RECORD_FIELDS(SampleRecord, ZELK_SAMPLE_FIELDS)
};

inline std::vector<FieldOverride> sampleOverrides() {
  return {selectField("quality", 1), flagField("mask"), textField("caption")};
}

struct SampleOwner : FieldControllerMixin {
  RecordForm<SampleRecord> form{*this, sampleOverrides()};
};

// A languages dialog that finds no rows and stores nothing.
inline DatabaseLocaleEditorDelegate noLocaleRows() {
  DatabaseLocaleEditorDelegate d;
  d.keys = {QStringLiteral("locale"), QStringLiteral("name")};
  d.headers = {QStringLiteral("语言"), QStringLiteral("名称")};
  d.loadRows = [](qint64) { return std::vector<DatabaseLocaleRow>{}; };
  d.save = [](LocaleWrite&, qint64, const DatabaseLocaleChanges&) {};
  d.subject = [](qint64 owner) { return WriteSubject::translations("sample_locale", owner); };
  return d;
}

}  // namespace zelk::test

#undef ZELK_SAMPLE_FIELDS
