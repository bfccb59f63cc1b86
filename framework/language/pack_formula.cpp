/*
 * Works out the spreadsheet-like formulas among the translations, in place. EvaluateFormulas walks
 * the records in ascending id order; an entry that is a formula either makes its record share
 * another record's list, or gives way to the text that a small state machine joins from MID calls
 * and quoted literals. A formula thus reads records with lower ids after their own evaluation has
 * run.
 */
#include "framework/language/pack_formula.h"

#include "framework/base/boxed_values.h"

namespace fw::Language {
namespace {

// The digits after the first "#" that has any; empty when there is none.
String FirstReference(const String& text) {
  for (int at = text.IndexOf(u'#'); at >= 0; at = text.IndexOf(u'#', at + 1)) {
    const String rest = text.Substring(at + 1);
    const String digits = FirstRunOf(rest, kDigits);
    if (!digits.IsEmpty() && rest.StartsWith(digits)) return digits;
  }
  return "";
}

const LangPackRecord* ReferredRecord(const Template& texts, const String& text) {
  // Without a reference the id becomes -1, which no record has, so the result is null.
  return texts.Find(JInteger::TryParseInt(FirstReference(text)).value_or(-1));
}

// A text such as "= 5" names no record and stays as it is written.
bool IsFormula(const String& entry) {
  return entry.Trim().StartsWith("=") && !FirstReference(entry).IsEmpty();
}

bool IsPlainReference(const String& formula) {
  return formula.Trim().Substring(1).Trim() == "#" + FirstReference(formula);
}

// Turns "(#12,1,-3)" into "#12,1,-3" and "'!'" into "!".
String StripDelimiters(const String& token) {
  const String delimiters = "()'\"";
  String inner = token.Trim();
  while (!inner.IsEmpty() && delimiters.Contains(inner[0])) inner = inner.Substring(1);
  int end = inner.Length();
  while (end > 0 && delimiters.Contains(inner[end - 1])) --end;
  return inner.Substring(0, end);
}

// The start counts from 1; a negative start or length counts from the end.
String EvaluateMid(const Template& texts, const String& call) {
  Array<String> arguments = call.Split(u',');
  for (String& argument : arguments) argument = argument.Trim();
  const LangPackRecord* record = ReferredRecord(texts, arguments[0]);
  // Without a translated record, the first argument itself is the text to cut.
  const String text = record && !record->To->IsEmpty() ? record->To->FirstElement() : arguments[0];

  // On "Shop 10" the arguments 1 and -3 give start 0 and count 7 - 0 - 3 = 4, hence "Shop".
  const int first = JInteger::ParseInt(arguments[1]);
  const int start = arguments[1].StartsWith("-") ? text.Length() + first : first - 1;
  if (!arguments.HasIndex(2)) return text.Substring(start);
  const int count = JInteger::ParseInt(arguments[2]);
  return text.Substring(start,
                        arguments[2].StartsWith("-") ? text.Length() - start + count : count);
}

String EvaluateConcatenation(const Template& texts, const String& formula) {
  enum class State { kExpecting, kLiteral, kCall };
  State state = State::kExpecting;
  String output = "";
  String token;
  const auto enter = [&](State next) {
    state = next;
    token = nullptr;
  };
  const auto tokenEndsWith = [&](const char* end) {
    // The minimum of two units keeps an opening quote from counting as the closing one.
    return token.Length() >= 2 && token.EndsWith(end);
  };

  for (char16_t unit : formula.View().substr(formula.View().find_first_not_of(u'='))) {
    // Spaces are dropped only before a token begins; those inside a literal stay.
    if (token.IsEmpty() && (unit == u' ' || unit == u'\u3000')) continue;
    token += unit;
    if (state == State::kExpecting && token == "&") {
      enter(State::kLiteral);
    } else if (state == State::kExpecting && token.ToUpper() == "MID") {
      enter(State::kCall);
    } else if (state == State::kLiteral && tokenEndsWith("'")) {
      output += StripDelimiters(token);
      enter(State::kExpecting);
    } else if (state == State::kCall && tokenEndsWith(")")) {
      output += EvaluateMid(texts, StripDelimiters(token));
      enter(State::kExpecting);
    }
  }
  return output;
}

void EvaluateRecord(const Template& texts, LangPackRecord& record) {
  for (String& entry : *record.To) {
    if (!IsFormula(entry)) continue;
    if (IsPlainReference(entry)) {
      // Assigning To can free the list that the loop is walking, so nothing may touch it
      // afterwards and the function returns at once.
      if (const LangPackRecord* other = ReferredRecord(texts, entry)) record.To = other->To;
      return;
    }
    entry = EvaluateConcatenation(texts, entry);
  }
}

}  // namespace

void EvaluateFormulas(Template& texts) {
  for (const RecordPtr& record : texts.records) {
    if (record) EvaluateRecord(texts, *record);
  }
}

}  // namespace fw::Language
