#include "platform/json/Value.h"

#include "platform/Text.h"

#include <simdjson.h>

#include <cstring>
#include <vector>

namespace varnoli::json {

namespace dom = simdjson::dom;

namespace {

static_assert(sizeof(dom::element) <= 16 && std::is_trivially_copyable_v<dom::element>);
static_assert(sizeof(dom::array::iterator) <= 16 && std::is_trivially_copyable_v<dom::array::iterator>);

template <class T, std::size_t N>
T load(const std::array<std::byte, N>& storage) {
    T value;
    std::memcpy(static_cast<void*>(&value), storage.data(), sizeof(T));
    return value;
}

template <class T, std::size_t N>
void store(std::array<std::byte, N>& storage, const T& value) {
    std::memcpy(storage.data(), static_cast<const void*>(&value), sizeof(T));
}

// Parsers kept by this thread for reuse; a Document takes one and gives it back.
std::vector<std::unique_ptr<dom::parser>>& parserPool() {
    thread_local std::vector<std::unique_ptr<dom::parser>> pool;
    return pool;
}

}  // namespace

Value::Type Value::type() const {
    switch (load<dom::element>(storage_).type()) {
        case dom::element_type::NULL_VALUE:
            return Type::Null;
        case dom::element_type::BOOL:
            return Type::Boolean;
        case dom::element_type::INT64:
            return Type::Integer;
        case dom::element_type::UINT64:
            return Type::UnsignedInteger;
        case dom::element_type::DOUBLE:
            return Type::Real;
        case dom::element_type::STRING:
            return Type::String;
        case dom::element_type::ARRAY:
            return Type::Array;
        case dom::element_type::OBJECT:
            return Type::Object;
    }
    return Type::Null;
}

bool Value::toBool() const {
    return load<dom::element>(storage_).get_bool().value_unsafe();
}
qint64 Value::toInt64() const {
    return load<dom::element>(storage_).get_int64().value_unsafe();
}
quint64 Value::toUInt64() const {
    return load<dom::element>(storage_).get_uint64().value_unsafe();
}

double Value::toDouble() const {
    const auto element = load<dom::element>(storage_);
    switch (element.type()) {
        case dom::element_type::INT64:
            return static_cast<double>(element.get_int64().value_unsafe());
        case dom::element_type::UINT64:
            return static_cast<double>(element.get_uint64().value_unsafe());
        default:
            return element.get_double().value_unsafe();
    }
}

QString Value::toString() const {
    const std::string_view text = load<dom::element>(storage_).get_string().value_unsafe();
    return platform::validUtf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

std::optional<Value> Value::member(std::string_view key) const {
    dom::element found;
    if (load<dom::element>(storage_).get_object().value_unsafe().at_key(key).get(found) !=
        simdjson::SUCCESS) {
        return std::nullopt;
    }
    Value value;
    store(value.storage_, found);
    return value;
}

Value Value::ArrayIterator::operator*() const {
    Value value;
    store(value.storage_, *load<dom::array::iterator>(storage_));
    return value;
}

Value::ArrayIterator& Value::ArrayIterator::operator++() {
    auto it = load<dom::array::iterator>(storage_);
    ++it;
    store(storage_, it);
    return *this;
}

bool Value::ArrayIterator::operator==(const ArrayIterator& other) const {
    return load<dom::array::iterator>(storage_) == load<dom::array::iterator>(other.storage_);
}

Value::ArrayRange Value::elements() const {
    const dom::array array = load<dom::element>(storage_).get_array().value_unsafe();
    ArrayRange range;
    store(range.first.storage_, array.begin());
    store(range.last.storage_, array.end());
    return range;
}

QString typeName(Value::Type type) {
    switch (type) {
        case Value::Type::Null:
            return QStringLiteral("null");
        case Value::Type::Boolean:
            return QStringLiteral("a Boolean");
        case Value::Type::Integer:
        case Value::Type::UnsignedInteger:
        case Value::Type::Real:
            return QStringLiteral("a number");
        case Value::Type::String:
            return QStringLiteral("a string");
        case Value::Type::Array:
            return QStringLiteral("an array");
        case Value::Type::Object:
            return QStringLiteral("an object");
    }
    return {};
}

Document::Document(std::unique_ptr<dom::parser> parser) : parser_(std::move(parser)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

Document::~Document() {
    if (parser_) {
        parserPool().push_back(std::move(parser_));
    }
}

std::expected<Document, QString> Document::parse(QByteArrayView bytes) {
    auto& pool = parserPool();
    std::unique_ptr<dom::parser> parser;
    if (pool.empty()) {
        parser = std::make_unique<dom::parser>();
    } else {
        parser = std::move(pool.back());
        pool.pop_back();
    }
    dom::element root;
    const auto error =
        parser->parse(bytes.data(), static_cast<std::size_t>(bytes.size()), /*realloc_if_needed=*/true)
            .get(root);
    Document document(std::move(parser));
    if (error != simdjson::SUCCESS) {
        return std::unexpected(QString::fromUtf8(simdjson::error_message(error)));
    }
    store(document.root_.storage_, root);
    return document;
}

}  // namespace varnoli::json
