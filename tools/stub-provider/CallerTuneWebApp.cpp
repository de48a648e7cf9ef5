// The operator's caller-tune web application, as small as the library needs:
// a main page and a top-chart page, each linking to the return address, to
// another host and to a non-web scheme.
#include "Catalogue.h"

#include <string>

namespace varnoli::stub {

namespace {

// Every page address carries this token except the return address. The smoke test opens its home
// page with the same value.
constexpr const char* kToken = "pw-8c41e2";

Reply html(std::string body) {
    Reply reply;
    reply.status = 200;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = std::move(body);
    return reply;
}

std::string port(const std::string& host) {
    const auto colon = host.rfind(':');
    return colon == std::string::npos ? std::string() : host.substr(colon);
}

// Each page links "done" to the return address on the request's own host, "elsewhere" to localhost
// on the same port, and "call" to a tel: address. The "elsewhere" link is the same server under
// another host name, and therefore counts as a foreign address. The title serves as both the
// document title and the header text.
std::string page(const RecordedRequest& request, const std::string& title, const std::string& items) {
    const std::string host = request.header("Host").value_or("127.0.0.1");
    return "<!DOCTYPE html><html><head><title>" + title +
           "</title><style>"
           "body{font-family:sans-serif;margin:0;background:#fff5f5;color:#212121}"
           "header{background:#ff5757;color:#fff;padding:20px 16px;font-size:22px;font-weight:bold}"
           "li{padding:12px 0;border-bottom:1px solid #eee;list-style:none}ul{padding:0 16px}"
           "nav a{display:block;margin:12px 16px;padding:12px;border-radius:8px;background:#fff;"
           "color:#ff5757;text-decoration:none;font-weight:bold}"
           "</style></head><body><header>" +
           title + "</header><ul>" + items +
           "</ul><nav>"
           "<a id=\"done\" href=\"http://" +
           host +
           "/pwa/close\">Back to music</a>"
           "<a id=\"elsewhere\" href=\"http://localhost" +
           port(host) +
           "/pwa/elsewhere\">Partner offers</a>"
           "<a id=\"call\" href=\"tel:+10000000000\">Call the help line</a>"
           "</nav></body></html>";
}

Reply mainPage(const RecordedRequest& request) {
    return html(page(request, "Caller Tunes",
                     "<li>Pick a song callers hear while your phone rings.</li>"
                     "<li>Thirty days or renewing every month.</li>"));
}

Reply topChart(const RecordedRequest& request) {
    return html(page(request, "Top Caller Tunes",
                     "<li>1. Morning Light</li><li>2. City Rain</li><li>3. Slow River</li>"));
}

// Serves both the return address and the foreign one with a minimal page, so either request is
// answered if it arrives.
Reply plainPage(const RecordedRequest&) {
    return html("<!DOCTYPE html><html><body><p>Caller tunes</p></body></html>");
}

}  // namespace

std::string callerTunePageUrl(const RecordedRequest& request, const std::string& path) {
    const std::string address = "http://" + request.header("Host").value_or("127.0.0.1") + path;
    return path == "/pwa/close" ? address : address + "?token=" + kToken;
}

void registerCallerTuneWebApp(RouteTable& routes) {
    routes.add("GET", "/pwa/home", mainPage);
    routes.add("GET", "/pwa/topchart", topChart);
    routes.add("GET", "/pwa/close", plainPage);
    routes.add("GET", "/pwa/elsewhere", plainPage);
}

}  // namespace varnoli::stub
