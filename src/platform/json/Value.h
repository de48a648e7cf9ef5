#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstddef>
#include <expected>
#include <memory>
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

    struct Member;

    // Walks the elements of an array (Item = Value) or the members of an
    // object (Item = Member) in document order.
    template <class Item>
    class Iterator {
    public:
        Item operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const;

    private:
        friend class Value;
        alignas(void*) std::array<std::byte, 16> storage_{};
    };

    template <class Item>
    struct Range {
        Iterator<Item> first;
        Iterator<Item> last;
        Iterator<Item> begin() const { return first; }
        Iterator<Item> end() const { return last; }
    };

    Type type() const;
    bool toBool() const;
    qint64 toInt64() const;
    quint64 toUInt64() const;
    double toDouble() const;
    QString toString() const;

    // The elements of an array, in order. Only meaningful on an array.
    Range<Value> elements() const;
    // How many elements an array holds, counted up to 16 million. Only
    // meaningful on an array.
    qsizetype elementCount() const;
    // The members of an object, in order; a key may come more than once.
    // Only meaningful on an object.
    Range<Member> members() const;

private:
    friend class Document;
    // Parser types stay in Value.cpp, the only place these are defined.
    template <class Element>
    static Value wrap(const Element& element);
    template <class Item, class Container>
    static Range<Item> range(const Container& container);

    alignas(void*) std::array<std::byte, 16> storage_{};
};

// One member of an object: its key, unescaped, and its value.
struct Value::Member {
    std::string_view key;
    Value value;
};

extern template class Value::Iterator<Value>;
extern template class Value::Iterator<Value::Member>;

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
