#pragma once
// Comma-separated configuration sheets into typed records.
//
// A record declares its fields once, the same way the JSON records do:
//
//   struct BoosterRow {
//     std::string name;
//     int32_t price = 0;
//     std::vector<int32_t> levels;
//     void Fields(auto& f) { f("name", name)("price", price)("levels", levels); }
//   };
//
// A table sheet (a header row, then one record per row) fills a field from
// the column whose header is spelled like the field, or whose header reduced
// to lower-case letters and digits is the field's name ("Level Index" fills
// `levelindex`). A key/value sheet fills one record, one field per row.
//
// Every failure (empty text, a repeated header or key, a row too short for
// the key column, a cell that does not convert) comes back as a CsvError
// naming the row, the column and the field; nothing is thrown. Conversions
// are independent of the process locale: '.' is the decimal point.
//
// Field types read from cells: std::string, bool, the integer and floating
// types, enumerations (by number, or by member name when the enumeration's
// namespace declares `std::span<const std::pair<std::string_view, E>>
// CsvEnumMembers(E)`), and std::vector of those. A cell naming a field of any
// other type is an error; such a field with no cell is left alone.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

struct CsvError {
  size_t row = 0;     // 1-based row of the parsed sheet, the header being row 1; 0: the sheet as a whole
  size_t column = 0;  // 1-based; 0 when no column is concerned
  std::string field;  // the record field, when one is concerned
  std::string message;

  // "row 3, column 2, field price: cannot convert "abc" to int32"
  std::string ToString() const;
};

template <typename T>
class CsvResult {
 public:
  CsvResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  CsvResult(CsvError error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  const CsvError& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, CsvError> state_;
};

using CsvRows = std::vector<std::vector<std::string>>;

namespace csv_detail {

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { CsvEnumMembers(e) } -> std::convertible_to<std::span<const std::pair<std::string_view, E>>>;
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
concept Scalar = std::same_as<T, std::string> || std::same_as<T, bool> || std::integral<T> ||
                 std::floating_point<T> || std::is_enum_v<T>;

// Header text -> column, and key -> row; looked up by the field names.
using NameTable = std::map<std::string, size_t, std::less<>>;

bool ParseBool(std::string_view text, bool& out);
bool ParseInt64(std::string_view text, int64_t& out);
bool ParseUInt64(std::string_view text, uint64_t& out);
bool ParseDouble(std::string_view text, double& out);
bool ParseSingle(std::string_view text, float& out);
std::string ConversionError(std::string_view cell, std::string_view type);

template <typename T>
std::string TypeName() {
  if constexpr (std::same_as<T, std::string>) return "text";
  else if constexpr (std::same_as<T, bool>) return "bool";
  else if constexpr (std::is_enum_v<T>) return "an enumeration member";
  else if constexpr (std::floating_point<T>) return sizeof(T) == 4 ? "float" : "double";
  else return (std::is_signed_v<T> ? "int" : "uint") + std::to_string(sizeof(T) * 8);
}

// Reads one element (no rounding of fractions); false when it does not convert.
template <Scalar T>
bool ConvertScalar(std::string_view text, T& out) {
  if constexpr (std::same_as<T, std::string>) {
    out = std::string(text);
    return true;
  } else if constexpr (std::same_as<T, bool>) {
    return ParseBool(text, out);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      for (const auto& [name, value] : std::span<const std::pair<std::string_view, T>>(CsvEnumMembers(T{})))
        if (name == text) {
          out = value;
          return true;
        }
    }
    std::underlying_type_t<T> number{};
    if (!ConvertScalar(text, number)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::floating_point<T>) {
    if constexpr (sizeof(T) == sizeof(float)) return ParseSingle(text, out);
    double number = 0;
    if (!ParseDouble(text, number)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_signed_v<T>) {
    int64_t number = 0;
    if (!ParseInt64(text, number) || !std::in_range<T>(number)) return false;
    out = static_cast<T>(number);
    return true;
  } else {
    uint64_t number = 0;
    if (!ParseUInt64(text, number) || !std::in_range<T>(number)) return false;
    out = static_cast<T>(number);
    return true;
  }
}

// A signed 16/32/64-bit field whose cell holds '.': read in single precision,
// rounded to the nearest whole number, halves to even.
template <typename T>
bool ConvertRounded(std::string_view text, T& out) {
  float number = 0;
  if (!ParseSingle(text, number) || !std::isfinite(number)) return false;
  const float rounded = std::nearbyint(number);
  // The range test runs on floats: the bounds of int64 are exact powers of two there.
  if (!(rounded >= static_cast<float>(std::numeric_limits<T>::min()) &&
        rounded < -static_cast<float>(std::numeric_limits<T>::min())))
    return false;
  out = static_cast<T>(rounded);
  return true;
}

// One cell into one field; the error text, or nothing when it was set.
template <typename T>
std::optional<std::string> SetValue(T& field, std::string_view cell) {
  if (cell.empty()) return std::nullopt;
  if constexpr (IsVector<T>::value) {
    using Element = typename T::value_type;
    if constexpr (Scalar<Element>) {
      T parts;
      size_t start = 0;
      while (true) {
        const size_t comma = cell.find(',', start);
        const std::string_view part = cell.substr(start, comma == std::string_view::npos ? cell.npos : comma - start);
        Element element{};
        if (!ConvertScalar(part, element)) return ConversionError(part, TypeName<Element>());
        parts.push_back(std::move(element));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
      }
      field = std::move(parts);
      return std::nullopt;
    } else {
      return "arrays of this element type are not read from sheets";
    }
  } else if constexpr (Scalar<T>) {
    constexpr bool rounds = std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>;
    T value{};
    bool converted = false;
    if constexpr (rounds) {
      converted = cell.find('.') != std::string_view::npos ? ConvertRounded(cell, value) : ConvertScalar(cell, value);
    } else {
      converted = ConvertScalar(cell, value);
    }
    if (!converted) return ConversionError(cell, TypeName<T>());
    field = std::move(value);
    return std::nullopt;
  } else {
    return "fields of this type are not read from sheets";
  }
}

// Visits a record's fields and fills those that `lookup` finds a cell for.
template <typename Lookup>
class FieldFiller {
 public:
  FieldFiller(Lookup lookup, std::optional<CsvError>& error) : lookup_(std::move(lookup)), error_(error) {}
  template <typename T>
  FieldFiller& operator()(std::string_view name, T& field) {
    if (error_) return *this;
    if (const auto cell = lookup_(name)) {
      if (auto message = SetValue(field, cell->text))
        error_ = CsvError{cell->row + 1, cell->column + 1, std::string(name), std::move(*message)};
    }
    return *this;
  }

 private:
  Lookup lookup_;
  std::optional<CsvError>& error_;
};

struct CellRef {
  std::string_view text;
  size_t row = 0, column = 0;  // 0-based
};

// Exact and normalised header texts -> column; an error on a repeat.
std::variant<NameTable, CsvError> HeaderTable(const std::vector<std::string>& header);
// Trimmed keys of rows 1.. -> row; an error on a repeat or a short row.
std::variant<NameTable, CsvError> KeyTable(const CsvRows& rows, int id_col);
void LogMissingField(std::string_view name);

}  // namespace csv_detail

class CSVParser {
 public:
  // Rows of cells in text order. Quotes group a cell (separators and line
  // ends inside are kept; "" and \" give a quote, \n a line feed); an empty
  // last cell before a line end is dropped; empty lines give no row. A
  // leading UTF-8 byte-order mark is skipped.
  static CsvRows ParseCSV(std::string_view text, char separator = ',');

  // A table sheet: row 0 is the header, every further row one record.
  template <typename T>
  static CsvResult<std::vector<T>> Deserialize(std::string_view text) {
    return Deserialize<T>(ParseCSV(text, ','));
  }
  template <typename T>
  static CsvResult<std::vector<T>> Deserialize(const CsvRows& rows) {
    if (rows.empty()) return CsvError{0, 0, "", "the sheet is empty: no header row"};
    auto headers = csv_detail::HeaderTable(rows.front());
    if (auto* error = std::get_if<CsvError>(&headers)) return std::move(*error);
    const auto& table = std::get<csv_detail::NameTable>(headers);
    std::vector<T> records;
    records.reserve(rows.size() - 1);
    std::optional<CsvError> error;
    for (size_t r = 1; r < rows.size() && !error; ++r) {
      const std::vector<std::string>& cells = rows[r];
      T& record = records.emplace_back();
      auto lookup = [&](std::string_view name) -> std::optional<csv_detail::CellRef> {
        const auto it = table.find(name);
        if (it == table.end() || it->second >= cells.size()) return std::nullopt;
        return csv_detail::CellRef{cells[it->second], r, it->second};
      };
      csv_detail::FieldFiller filler(lookup, error);
      record.Fields(filler);
    }
    if (error) return std::move(*error);
    return records;
  }

  // A key/value sheet: row 0 is skipped, then column `id_col` names a field
  // and column `value_col` holds its cell. Fields the sheet does not name keep
  // their defaults and are logged ("Miss <field>").
  template <typename T>
  static CsvResult<T> DeserializeIdValue(std::string_view text, int id_col = 0, int value_col = 1) {
    return DeserializeIdValue<T>(ParseCSV(text, ','), id_col, value_col);
  }
  template <typename T>
  static CsvResult<T> DeserializeIdValue(const CsvRows& rows, int id_col = 0, int value_col = 1) {
    if (value_col < 0) return CsvError{0, 0, "", "the value column must not be negative"};
    auto keys = csv_detail::KeyTable(rows, id_col);
    if (auto* error = std::get_if<CsvError>(&keys)) return std::move(*error);
    const auto& table = std::get<csv_detail::NameTable>(keys);
    const auto column = static_cast<size_t>(value_col);
    T record{};
    std::optional<CsvError> error;
    auto lookup = [&](std::string_view name) -> std::optional<csv_detail::CellRef> {
      const auto it = table.find(name);
      if (it == table.end()) {
        csv_detail::LogMissingField(name);
        return std::nullopt;
      }
      const std::vector<std::string>& row = rows[it->second];
      if (column >= row.size()) return std::nullopt;
      return csv_detail::CellRef{row[column], it->second, column};
    };
    csv_detail::FieldFiller filler(lookup, error);
    record.Fields(filler);
    if (error) return std::move(*error);
    return record;
  }
};
