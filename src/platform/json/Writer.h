#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <string_view>

namespace varnoli::json {

// Builds one JSON text value by value, keeping object keys in the order they
// are written. The model encoder drives it; nothing else needs to.
class Writer {
public:
    Writer();
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void beginObject();
    void endObject();
    void key(std::string_view name);
    void beginArray();
    void endArray();

    void null();
    void value(bool boolean);
    void value(qint64 integer);
    void value(double real);
    void value(const QString& text);

    // The compact JSON text of everything written.
    QByteArray finish() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace varnoli::json
