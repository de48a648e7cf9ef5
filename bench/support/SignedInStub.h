#pragma once

namespace varnoli::stub {
class StubProvider;
}

namespace varnoli::bench {

// The stub provider, started once with the library pointed at it (all three
// services) and signed in; nothing when it cannot start.
stub::StubProvider* signedInStub();

}  // namespace varnoli::bench
