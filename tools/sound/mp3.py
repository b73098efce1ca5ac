"""Encodes with lame, and decodes with SDL2_mixer so that checks hear what the player hears."""

import ctypes
import io
import os
import subprocess
import wave
from functools import cache

import numpy as np

from .dsp import RATE

# Samples of the loop's other end that are encoded before and after it.
OVERLAP = 1728
# Where the fields of the info frame lie, counted from its "LAME" mark.
TRIM_OFFSET, CHECKSUM_OFFSET = 21, 34
AUDIO_F32LSB = 0x8120


def encode(mix, path):
    pcm = io.BytesIO()
    with wave.open(pcm, "wb") as writer:
        writer.setparams((len(mix), 2, RATE, 0, "NONE", ""))
        writer.writeframes(np.round(mix.T * 32767).astype("<i2").tobytes())
    command = ["lame", "--quiet", "--noreplaygain", "--resample", str(RATE / 1000), "-V", "2", "-", str(path)]
    subprocess.run(command, input=pcm.getvalue(), check=True)


def encode_loop(mix, path):
    """Encodes a loop whose end joins its start.

    An encoder smears the edges of what it is given, which would click at the seam. So it is given
    the loop with some overlap, and the info frame then tells the decoder to trim that off as well.
    """
    encode(np.pad(mix, ((0, 0), (OVERLAP, OVERLAP)), mode="wrap"), path)
    data = bytearray(path.read_bytes())
    mark = data.index(b"LAME")
    trim = slice(mark + TRIM_OFFSET, mark + TRIM_OFFSET + 3)
    delay, padding = divmod(int.from_bytes(data[trim], "big"), 1 << 12)
    data[trim] = (((delay + OVERLAP) << 12) + padding + OVERLAP).to_bytes(3, "big")
    checksum = mark + CHECKSUM_OFFSET
    data[checksum : checksum + 2] = crc16(data[:checksum]).to_bytes(2, "big")
    path.write_bytes(data)


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc


class MixChunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("buffer", ctypes.c_void_p), ("size", ctypes.c_uint32)]


@cache
def mixer():
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    library = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    library.SDL_RWFromFile.restype = ctypes.c_void_p
    library.Mix_LoadWAV_RW.restype = ctypes.POINTER(MixChunk)
    if library.Mix_OpenAudioDevice(RATE, AUDIO_F32LSB, 2, 1024, None, 0) != 0:
        raise OSError("SDL2_mixer does not start")
    return library


def decode(path):
    """Returns a stereo mix."""
    library = mixer()
    chunk = library.Mix_LoadWAV_RW(ctypes.c_void_p(library.SDL_RWFromFile(os.fsencode(path), b"rb")), 1)
    if not chunk:
        raise OSError(f"SDL2_mixer cannot load {path}")
    data = ctypes.string_at(chunk.contents.buffer, chunk.contents.size)
    library.Mix_FreeChunk(chunk)
    return np.frombuffer(data, "<f4").reshape(-1, 2).T.astype(float)
