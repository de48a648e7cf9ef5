// Decoding a large home feed page into HomeResponse, beside a bare simdjson
// DOM parse (alone, and with a QString made of every text) and a
// QJsonDocument parse of the same bytes, so the throughputs come from one
// run. The decode also times a bare parse, and a parse that makes the texts,
// each turn and reports its speed as a share of the parse's (1 would be as
// fast).
#include "GeneratedHomeFeed.h"
#include "PairedTimes.h"
#include "Summary.h"

#include "models/feature/HomeResponse.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>
#include <simdjson.h>

namespace varnoli::bench {
namespace {

// 50 sections of 50 items: about 1.5 MB.
const QByteArray& body() {
    static const QByteArray bytes = QByteArray::fromStdString(stub::generatedHomeFeed(50, 50));
    return bytes;
}

void reportBytes(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * body().size());
    state.counters["body_bytes"] = static_cast<double>(body().size());
}

// The parse alone, called as the codec calls it (copying into the parser's
// padded buffer), so the gap to the decode is the cost of building the model.
bool parseBare(simdjson::dom::parser& parser, benchmark::State& state) {
    simdjson::dom::element root;
    const auto error =
        parser.parse(body().constData(), static_cast<std::size_t>(body().size()), true).get(root);
    if (error) {
        state.SkipWithError(simdjson::error_message(error));
        return false;
    }
    benchmark::DoNotOptimize(root);
    return true;
}

// The parse plus a QString for every text of the body, nothing else: the
// least a decode into QString members can cost.
bool parseWithTexts(simdjson::dom::parser& parser, benchmark::State& state) {
    simdjson::dom::element root;
    if (const auto error =
            parser.parse(body().constData(), static_cast<std::size_t>(body().size()), true).get(root)) {
        state.SkipWithError(simdjson::error_message(error));
        return false;
    }
    QList<QString> texts;
    const auto collect = [&texts](const auto& self, simdjson::dom::element value) -> void {
        std::string_view text;
        simdjson::dom::array elements;
        simdjson::dom::object members;
        if (value.get(text) == simdjson::SUCCESS) {
            texts.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        } else if (value.get(elements) == simdjson::SUCCESS) {
            for (const simdjson::dom::element element : elements) {
                self(self, element);
            }
        } else if (value.get(members) == simdjson::SUCCESS) {
            for (const simdjson::dom::key_value_pair member : members) {
                self(self, member.value);
            }
        }
    };
    collect(collect, root);
    benchmark::DoNotOptimize(texts);
    return true;
}

// The decode's time is the benchmark's, the reply's destruction included.
void DecodeHomeResponse(benchmark::State& state) {
    simdjson::dom::parser parser;
    PairedTimes times;
    PairedTimes textTimes;
    for (auto _ : state) {
        bool decoded = false;
        const auto decodeTime = timed([&] {
            const auto reply = json::decode<HomeResponse>(body());
            if (!reply) {
                state.SkipWithError(reply.error().description().toStdString().c_str());
                return;
            }
            benchmark::DoNotOptimize(reply);
            decoded = true;
        });
        bool parsed = false;
        const auto parseTime = timed([&] { parsed = parseBare(parser, state); });
        bool textsMade = false;
        const auto textsTime = timed([&] { textsMade = parseWithTexts(parser, state); });
        if (!decoded || !parsed || !textsMade) {
            break;
        }
        times.add(decodeTime, parseTime);
        textTimes.add(decodeTime, textsTime);
        state.SetIterationTime(std::chrono::duration<double>(decodeTime).count());
    }
    reportBytes(state);
    times.report(state, "decode", "simdjson");
    state.counters["speed_vs_simdjson"] = times.baselineMedianMs() / times.subjectMedianMs();
    textTimes.report(state, "decode", "simdjson_texts");
    summarize("decode",
              {.ours = times.subjectMedianMs(),
               .anchor = "bare simdjson DOM",
               .theirs = times.baselineMedianMs(),
               .unit = "ms",
               .note = "medians, 1.5 MB home feed; vs the bare parse that makes one QString per text " +
                       figure(textTimes.baselineMedianMs(), "ms") + " = " +
                       ratio(textTimes.subjectMedianMs(), textTimes.baselineMedianMs())});
}

void SimdjsonDomParse(benchmark::State& state) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        if (!parseBare(parser, state)) {
            break;
        }
    }
    reportBytes(state);
}

void SimdjsonParseAndTexts(benchmark::State& state) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        if (!parseWithTexts(parser, state)) {
            break;
        }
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

BENCHMARK(DecodeHomeResponse)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SimdjsonDomParse)->Unit(benchmark::kMillisecond);
BENCHMARK(SimdjsonParseAndTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(QJsonDocumentFromJson)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnoli::bench
