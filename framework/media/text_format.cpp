/*
 * Parses a format once in Init and applies it later to positions and anchors that the caller
 * passes in. What the format leaves out stays at -1 or without a rule, and the getters then hand
 * back the caller's value.
 */
#include "framework/media/text_format.h"

#include "framework/base/boxed_values.h"
#include "framework/base/string_util.h"
#include "framework/media/anchor.h"

namespace fw {

void TextFormat::Init(const String& format) {
  enum Field : int { kSize, kX, kY, kAnchor };
  *this = TextFormat();
  const Array<String> fields = StringUtil::Split(format, ",");
  const auto given = [&](int field) { return fields.HasIndex(field) && !fields[field].IsEmpty(); };
  if (given(kSize)) font_ = JInteger::ParseInt(fields[kSize]);
  if (given(kX)) x_ = ParseRule(fields[kX]);
  if (given(kY)) y_ = ParseRule(fields[kY]);
  if (given(kAnchor)) anchor_ = JInteger::ParseInt(fields[kAnchor]);
}

TextFormat::Rule TextFormat::ParseRule(const String& field) {
  Rule rule;
  switch (field[0]) {
    case u'+':
      rule.op = Operator::kAdd;
      break;
    case u'-':
      rule.op = Operator::kSubtract;
      break;
    case u'*':
      rule.op = Operator::kMultiply;
      break;
    case u'/':
      rule.op = Operator::kDivide;
      break;
    default:
      break;
  }
  // The sign is taken as the operator, so "-3" moves by 3 and cannot set a position of -3. "+1.5"
  // is stored as kAdd with 15 tenths.
  rule.tenths = ToInt(JFloat::ParseFloat(field.Substring(rule.op == Operator::kSet ? 0 : 1)) * 10);
  return rule;
}

float TextFormat::GetXY(float basis, const std::optional<Rule>& rule) {
  if (!rule) return basis;
  const float value = rule->tenths / 10.0f;
  switch (rule->op) {
    case Operator::kSet:
      return value;
    case Operator::kAdd:
      return basis + value;
    case Operator::kSubtract:
      return basis - value;
    case Operator::kMultiply:
      return value * basis;
    case Operator::kDivide:
      break;
  }
  return basis / value;
}

int TextFormat::GetAnchor(int anchor) const {
  // -1 has all bits set and would pass both tests below, so it is handled first. After that, an
  // axis is replaced only if the format names it; the other keeps the caller's anchor.
  if (anchor_ == -1) return anchor;
  if (anchor_ & kHorizontalAnchors) anchor &= ~kHorizontalAnchors;
  if (anchor_ & kVerticalAnchors) anchor &= ~kVerticalAnchors;
  return anchor | anchor_;
}

}  // namespace fw
