// A sample protocol for a game server. Packets and their headers are Protocol Buffers messages.
#pragma once

#include <cstdint>
#include <string>

namespace orv {

enum class PacketType : std::uint8_t { Undefined, ClientToServer, ServerToClient };

/// Field 1 is the id and field 2 the length.
struct PacketHeaderBase {
    PacketType Type = PacketType::Undefined;
    int Id = 0;
    int PacketLength = 0;

    bool IsValid() const { return Type != PacketType::Undefined && Id >= 1 && PacketLength >= 0; }
    void Clear() { Id = PacketLength = 0; }
};

struct CSPacketHeader : PacketHeaderBase {
    CSPacketHeader() : PacketHeaderBase{PacketType::ClientToServer} {}
};

struct SCPacketHeader : PacketHeaderBase {
    SCPacketHeader() : PacketHeaderBase{PacketType::ServerToClient} {}
};

struct PacketBase {
    virtual ~PacketBase() = default;
    virtual PacketType Type() const = 0;
    virtual int Id() const = 0;

    /// The encoded fields that the packet's class does not know. They are sent on as they came.
    std::string ExtensionData;
};

struct CSPacketBase : PacketBase {
    PacketType Type() const override { return PacketType::ClientToServer; }
};

struct SCPacketBase : PacketBase {
    PacketType Type() const override { return PacketType::ServerToClient; }
};

struct CSHeartBeat : CSPacketBase {
    int Id() const override { return 1; }
};

struct SCHeartBeat : SCPacketBase {
    int Id() const override { return 2; }
};

}  // namespace orv
