#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "shell/network/Packets.h"

namespace orv {

/// A connection to a server, as the protocol sees it. The game itself opens none.
class NetworkChannel {
public:
    virtual ~NetworkChannel() = default;

    virtual std::string Name() const = 0;
    // Kept though nothing calls it: what a channel offers for its socket's buffers; the game opens no channel.
    virtual void SetBufferSizes(int receiveBytes, int sendBytes) = 0;
    virtual void RegisterHandler(int packetId, std::function<void(const PacketBase&)> handler) = 0;
    virtual void Send(const PacketBase& packet) = 0;

    Signal<std::string, std::string> Connected;  ///< The local and the remote address.
    Signal<> Closed;
    Signal<int> MissedHeartBeat;     ///< How many times.
    Signal<int, std::string> Error;  ///< Code and message.
};

// Kept though only the tests call it: the game opens no network channel, and this is the tool that one would use.
/// Speaks the sample protocol for one channel.
class NetworkChannelHelper : public Object {
public:
    static constexpr int PacketHeaderLength = 4;

    void Initialize(NetworkChannel& channel);
    void Shutdown() { EndLife(); }
    void SendHeartBeat() { m_channel->Send(CSHeartBeat()); }

    /// The bytes to send, or none for a packet that a client cannot send.
    static std::optional<std::string> Serialize(const PacketBase* packet);
    /// An invalid header when the bytes are none.
    static SCPacketHeader DeserializePacketHeader(std::string_view bytes);
    /// Null, with a warning, when the header or the bytes make no packet.
    std::unique_ptr<PacketBase> DeserializePacket(const SCPacketHeader& header, std::string_view bytes) const;

private:
    using Factory = std::unique_ptr<PacketBase> (*)();

    void RegisterPacketType(Factory factory);

    NetworkChannel* m_channel = nullptr;
    std::map<int, Factory> m_serverToClientPacketTypes;
};

}  // namespace orv
