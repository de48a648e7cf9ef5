// Decoding a large home feed page into HomeResponse, beside a bare simdjson
// DOM parse and a QJsonDocument parse of the same bytes, so the three
// throughputs come from one run.
#include "HomeFeedBody.h"

#include "models/feature/HomeResponse.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>
#include <simdjson.h>

namespace varnoli::bench {
namespace {

// 50 sections of 50 items: about 1.5 MB.
const QByteArray& body() {
    static const QByteArray bytes = homeFeedBody(50, 50);
    return bytes;
}

void reportBytes(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * body().size());
    state.counters["body_bytes"] = static_cast<double>(body().size());
}

void DecodeHomeResponse(benchmark::State& state) {
    for (auto _ : state) {
        auto reply = json::decode<HomeResponse>(body());
        if (!reply) {
            state.SkipWithError(reply.error().description().toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(reply);
    }
    reportBytes(state);
}

// The parse alone, called as the codec calls it (copying into a padded
// buffer), so the gap to the line above is the cost of building the model.
void SimdjsonDomParse(benchmark::State& state) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        const auto error =
            parser.parse(body().constData(), static_cast<std::size_t>(body().size()), true).get(root);
        if (error) {
            state.SkipWithError(simdjson::error_message(error));
            break;
        }
        benchmark::DoNotOptimize(root);
    }
    reportBytes(state);
}

void QJsonDocumentFromJson(benchmark::State& state) {
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(body());
        if (document.isNull()) {
            state.SkipWithError("QJsonDocument could not parse the body");
            break;
        }
        benchmark::DoNotOptimize(document);
    }
    reportBytes(state);
}

BENCHMARK(DecodeHomeResponse)->Unit(benchmark::kMillisecond);
BENCHMARK(SimdjsonDomParse)->Unit(benchmark::kMillisecond);
BENCHMARK(QJsonDocumentFromJson)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoli::bench
