/*
 * Turns sheet text into rows of cells, and supplies the header's record templates with name tables
 * and cell conversions. ParseCSV makes one pass with a quoted flag; HeaderTable and KeyTable then
 * map names to columns or rows and refuse repeats. Failures come back as false or as a CsvError,
 * whose row and column are the 0-based indexes plus one.
 */
#include "tools/csv/csv_parser.h"

#include <cctype>

#include "platform/log/log.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view TrimSpace(std::string_view text) {
  // Listing the characters keeps the result independent of the locale, which isspace would not.
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// The number's text as the standard conversions take it: surrounding white
// space and a leading '+' are allowed.
std::string_view NumberText(std::string_view text) {
  text = TrimSpace(text);
  // std::from_chars refuses a plus sign, so one is dropped here. "+-5" keeps its plus and so fails
  // to convert.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <typename T, typename... Format>
bool FromChars(std::string_view text, T& out, Format... format) {
  text = NumberText(text);
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out, format...);
  // The whole text has to be used: "12abc" stops after 12 and gives false. `out` may have been
  // written by then, so callers must test the result first.
  return error == std::errc() && stop == end;
}

std::string Normalised(std::string_view header) {
  std::string out;
  for (const char c : header) {
    // Plain ASCII ranges: "Level Index-2" becomes "levelindex2", and bytes outside them are
    // dropped.
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out.push_back(c);
    else if (c >= 'A' && c <= 'Z') out.push_back(static_cast<char>(c - 'A' + 'a'));
  }
  return out;
}

}  // namespace

std::string CsvError::ToString() const {
  std::string text;
  if (row > 0) text += "row " + std::to_string(row);
  if (column > 0) text += (text.empty() ? "" : ", ") + std::string("column ") + std::to_string(column);
  if (!field.empty()) text += (text.empty() ? "" : ", ") + std::string("field ") + field;
  return text.empty() ? message : text + ": " + message;
}

CsvRows CSVParser::ParseCSV(std::string_view text, char separator) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  CsvRows rows;
  std::vector<std::string> row;
  std::string cell;
  bool quoted = false;
  const auto end_cell = [&] {
    row.push_back(std::move(cell));
    // A moved-from string has no guaranteed content, so it is emptied before the next cell.
    cell.clear();
  };
  const auto end_row = [&] {
    rows.push_back(std::move(row));
    row.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool has_next = i + 1 < text.size();
    const char next = has_next ? text[i + 1] : '\0';
    if (quoted) {
      // The escapes are tested before the closing quote; otherwise the first of two quotes would
      // end the cell.
      if (has_next && (c == '\\' || c == '"') && next == '"') {
        cell.push_back('"');
        ++i;
      } else if (has_next && c == '\\' && next == 'n') {
        cell.push_back('\n');
        ++i;
      } else if (c == '"') {
        end_cell();
        // The separator after a closing quote is consumed with it, or it would end a second, empty
        // cell: "a",b with a quoted gives two cells, not three.
        if (has_next && next == separator) ++i;
        quoted = false;
      } else {
        cell.push_back(c);
      }
    } else if (c == '\r' || c == '\n') {
      // In a CR LF pair the CR ends the row, and the LF then finds cell and row empty and adds
      // nothing.
      if (!cell.empty()) end_cell();
      if (!row.empty()) end_row();
    } else if (c == separator) {
      end_cell();
    } else if (c == '"') {
      quoted = true;
    } else {
      cell.push_back(c);
    }
  }
  // Closes a last line that has no line end.
  if (!cell.empty()) end_cell();
  if (!row.empty()) end_row();
  return rows;
}

namespace csv_detail {

bool ParseBool(std::string_view text, bool& out) {
  text = TrimSpace(text);
  // Only the cell is lowered, so `word` has to be given in lower case.
  const auto equals = [text](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
  };
  if (equals("true")) out = true;
  else if (equals("false")) out = false;
  else return false;
  return true;
}

bool ParseInt64(std::string_view text, int64_t& out) { return FromChars(text, out); }
bool ParseUInt64(std::string_view text, uint64_t& out) { return FromChars(text, out); }
// The general format takes both "1.5" and "1e3".
bool ParseDouble(std::string_view text, double& out) { return FromChars(text, out, std::chars_format::general); }
bool ParseSingle(std::string_view text, float& out) { return FromChars(text, out, std::chars_format::general); }

std::string ConversionError(std::string_view cell, std::string_view type) {
  return "cannot convert \"" + std::string(cell) + "\" to " + std::string(type);
}

std::variant<NameTable, CsvError> HeaderTable(const std::vector<std::string>& header) {
  NameTable table;
  for (size_t i = 0; i < header.size(); ++i) {
    if (!table.emplace(header[i], i).second)
      return CsvError{1, i + 1, "", "the header \"" + header[i] + "\" repeats an earlier header"};
    // emplace keeps an existing entry, so the first column wins a shared reduced name: after
    // "Level Id" and "Level-Id", "levelid" still leads to column 0.
    table.emplace(Normalised(header[i]), i);
  }
  return table;
}

std::variant<NameTable, CsvError> KeyTable(const CsvRows& rows, int id_col) {
  if (id_col < 0) return CsvError{0, 0, "", "the key column must not be negative"};
  const auto column = static_cast<size_t>(id_col);
  NameTable table;
  for (size_t r = 1; r < rows.size(); ++r) {
    if (column >= rows[r].size())
      return CsvError{r + 1, column + 1, "", "the row has no cell in the key column"};
    // The view points into the row, so trimming leaves the sheet unchanged. Only trailing spaces
    // go; leading ones stay part of the key.
    std::string_view key = rows[r][column];
    if (key.empty()) continue;
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    if (!table.emplace(std::string(key), r).second)
      return CsvError{r + 1, column + 1, std::string(key), "the key repeats an earlier key"};
  }
  return table;
}

void LogMissingField(std::string_view name) { plat::Log::Info("Miss " + std::string(name)); }

}  // namespace csv_detail
