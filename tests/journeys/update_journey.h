// What journeys through the content's update share: a published release, and the warnings that a start writes.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/bundle.h"
#include "engine/io/files.h"
#include "pack/publish.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

/// The warnings that the game writes to its log from now on, whichever game it is.
class Warnings {
public:
    explicit Warnings(std::filesystem::path log)
        : log_(std::move(log)), from_(std::filesystem::exists(log_) ? std::filesystem::file_size(log_) : 0) {}
    std::string lines() const {
        std::string found;
        std::istringstream text(engine::readFile(log_).value_or("").substr(from_));
        for (std::string line; std::getline(text, line);)
            if (line.find(" warning: ") != std::string::npos) found += line + "\n";
        return found;
    }

private:
    std::filesystem::path log_;
    std::uintmax_t from_;
};

/// The shipped content with some of its bundles replaced, published on a server of its own as the packing tool
/// publishes a release. The server sends the new bundles with the fault given.
class Publication {
public:
    using Bytes = std::map<std::string, std::string>;

    explicit Publication(const std::map<std::string, engine::Bundle::Files>& bundles,
                         LoopbackServer::Fault sending = LoopbackServer::Fault::None)
        : Publication(archived(bundles), sending) {}
    /// Bundles as they are given, byte for byte, as a hostile server may hold them.
    explicit Publication(const Bytes& bundles, LoopbackServer::Fault sending = LoopbackServer::Fault::None)
        : sending_(sending) {
        std::filesystem::copy(shippedContent(), packed_, std::filesystem::copy_options::recursive);
        for (const auto& [bundle, bytes] : bundles) {
            engine::writeFile(packed_ / "Android" / bundle, bytes);
            replaced_.push_back("/" + bundle);
        }
        pack::writeVersionFiles(packed_);
        pack::writeServerTree(packed_, tree_);
    }

    const LoopbackServer& server() const { return server_; }

private:
    static Bytes archived(const std::map<std::string, engine::Bundle::Files>& bundles) {
        Bytes bytes;
        for (const auto& [bundle, files] : bundles) bytes[bundle] = engine::Bundle::archive(files);
        return bytes;
    }

    LoopbackServer::Reply replyTo(const LoopbackServer::Request& request) const {
        const bool replaced =
            std::ranges::any_of(replaced_, [&](const auto& end) { return request.path.ends_with(end); });
        return {.body = engine::readFile(tree_.string() + request.path).value_or(""),
                .fault = replaced ? sending_ : LoopbackServer::Fault::None};
    }

    LoopbackServer::Fault sending_;
    std::vector<std::string> replaced_;
    engine::TemporaryFolder work_;
    std::filesystem::path packed_ = work_.path() / "content", tree_ = work_.path() / "server";
    LoopbackServer server_{std::bind_front(&Publication::replyTo, this)};
};
