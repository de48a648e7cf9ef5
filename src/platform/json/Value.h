#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstddef>
#include <expected>
#include <memory>
#include <optional>
#include <string_view>

namespace simdjson::dom {
class parser;
}

namespace varnoli::json {

// A read-only view of one value inside a parsed Document. Cheap to copy; valid
// while its Document lives. Keeps the parser out of every model's header.
class Value {
public:
    enum class Type { Null, Boolean, Integer, UnsignedInteger, Real, String, Array, Object };

    Type type() const;
    bool toBool() const;
    qint64 toInt64() const;
    quint64 toUInt64() const;
    double toDouble() const;
    QString toString() const;

    // The value under `key` (exact match), or nothing when the key is absent.
    // Only meaningful on an object.
    std::optional<Value> member(std::string_view key) const;

    class ArrayIterator {
    public:
        Value operator*() const;
        ArrayIterator& operator++();
        bool operator==(const ArrayIterator& other) const;

    private:
        friend class Value;
        alignas(void*) std::array<std::byte, 16> storage_{};
    };
    struct ArrayRange {
        ArrayIterator first;
        ArrayIterator last;
        ArrayIterator begin() const { return first; }
        ArrayIterator end() const { return last; }
    };
    // The elements of an array, in order. Only meaningful on an array.
    ArrayRange elements() const;

private:
    friend class Document;
    alignas(void*) std::array<std::byte, 16> storage_{};
};

// Human-readable name of a JSON type for error texts ("a string", "null", ...).
QString typeName(Value::Type type);

// A parsed JSON text. Parsers are reused per thread, so decoding many replies
// on a worker thread does not allocate a parser each time.
class Document {
public:
    static std::expected<Document, QString> parse(QByteArrayView bytes);

    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    Value root() const { return root_; }

private:
    explicit Document(std::unique_ptr<simdjson::dom::parser> parser);

    std::unique_ptr<simdjson::dom::parser> parser_;
    Value root_;
};

}  // namespace varnoli::json
