/*
 * Turns packets into bytes and back for one channel, and logs what happens on that channel.
 * Initialize comes first: it stores the channel, which SendHeartBeat uses, and registers the
 * packet types that DeserializePacket looks up. A packet travels as a four-byte length and then
 * its encoded fields, which stay undecoded in ExtensionData. Bad input leads to an empty result or
 * an invalid header, not to an exception from the parser.
 */
#include "shell/network/NetworkChannelHelper.h"

#include <protozero/pbf_reader.hpp>

#include "engine/Containers.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace orv {
namespace {

/// What goes before a packet's fields: their length, in four bytes, the lowest first.
std::string LengthPrefix(std::size_t length) {
    std::string prefix;
    // The cast keeps the lowest eight bits of each shifted value: 300 becomes the bytes 2C 01 00
    // 00.
    for (int shift = 0; shift < 32; shift += 8) prefix += static_cast<char>(length >> shift);
    return prefix;
}

template <class Packet>
std::unique_ptr<PacketBase> Make() {
    return std::make_unique<Packet>();
}

void SCHeartBeatHandler(const PacketBase& packet) { Log::Info("Receive packet '{0}'.", packet.Id()); }

}  // namespace

void NetworkChannelHelper::Initialize(NetworkChannel& channel) {
    // The channel is not owned here, so it must outlive every use of this pointer.
    m_channel = &channel;
    RegisterPacketType(Make<SCHeartBeat>);
    channel.RegisterHandler(SCHeartBeat().Id(), SCHeartBeatHandler);

    const auto logged = [&](auto write) {
        // The name is copied when the handler is made, so later log lines don't read the channel
        // again.
        return Guarded([write, name = channel.Name()](const auto&... details) { write(name, details...); });
    };
    channel.Connected.Add(logged([](const auto&... values) {
        Log::Info("Network channel '{0}' connected, local address '{1}', remote address '{2}'.", values...);
    }));
    channel.Closed.Add(logged([](const auto& name) { Log::Info("Network channel '{0}' closed.", name); }));
    channel.MissedHeartBeat.Add(logged(
        [](const auto&... values) { Log::Info("Network channel '{0}' miss heart beat '{1}' times.", values...); }));
    channel.Error.Add(logged([](const auto&... values) {
        Log::Info("Network channel '{0}' error, error code is '{1}', error message is '{2}'.", values...);
    }));
}

void NetworkChannelHelper::RegisterPacketType(Factory factory) {
    const auto packet = factory();
    // An id that is already taken keeps its first factory; the second is only reported.
    const auto [entry, added] = m_serverToClientPacketTypes.emplace(packet->Id(), factory);
    if (added) return;
    const auto known = entry->second();
    Log::Warning("Already exist packet type '{0}', check '{1}' or '{2}'?.", packet->Id(), TypeName(typeid(*known)),
                 TypeName(typeid(*packet)));
}

std::optional<std::string> NetworkChannelHelper::Serialize(const PacketBase* packet) {
    if (!packet || packet->Type() != PacketType::ClientToServer) {
        Log::Warning(packet ? "Send packet invalid." : "Packet is invalid.");
        return std::nullopt;
    }
    // The client's header is empty, and an empty message takes no bytes.
    return LengthPrefix(packet->ExtensionData.size()) + packet->ExtensionData;
}

SCPacketHeader NetworkChannelHelper::DeserializePacketHeader(std::string_view bytes) {
    using protozero::tag_and_type;
    constexpr auto Varint = protozero::pbf_wire_type::varint;
    SCPacketHeader header;
    try {
        for (protozero::pbf_reader fields(bytes.data(), bytes.size()); fields.next();) {
            // Number and wire type must both match, so a field 1 of another type is skipped. The
            // bytes 08 02 10 05 give id 2 and length 5.
            if (fields.tag_and_type() == tag_and_type(1, Varint)) {
                header.Id = fields.get_int32();
            } else if (fields.tag_and_type() == tag_and_type(2, Varint)) {
                header.PacketLength = fields.get_int32();
            } else {
                fields.skip();
            }
        }
    } catch (const protozero::exception&) {
        // Drops what was read before the failure; an id of 0 makes IsValid false.
        header.Clear();
    }
    return header;
}

std::unique_ptr<PacketBase> NetworkChannelHelper::DeserializePacket(const SCPacketHeader& header,
                                                                    std::string_view bytes) const {
    if (!header.IsValid()) {
        Log::Warning("Packet header is invalid.");
        return nullptr;
    }
    const Factory factory = ValueOr(m_serverToClientPacketTypes, header.Id);
    // The size is checked first because size() - 4 is unsigned and would wrap for shorter input.
    // Seven bytes must start with a prefix of 3; the header's own PacketLength is not compared.
    if (!factory || bytes.size() < 4 || !bytes.starts_with(LengthPrefix(bytes.size() - 4))) {
        Log::Warning("Can not deserialize packet for packet id '{0}'.", header.Id);
        return nullptr;
    }
    auto packet = factory();
    packet->ExtensionData = bytes.substr(4);
    return packet;
}

}  // namespace orv
