"""Signal processing. A sound is an array of samples; a mix has a row for each channel."""

from functools import cache

import numpy as np

RATE = 44100
FRAME, HOP = 2048, 683  # loudness is measured on frames that overlap by two thirds
PEAK_KNEE, PEAK_LIMIT = 0.55, 0.8


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def rms(sound):
    return np.sqrt(np.mean(np.square(sound)))


def noise(count, seed):
    return np.random.default_rng(int(seed)).standard_normal(count)


def fft_size(count):
    """A length of at least `count` that transforms quickly."""
    return min(odd << (count // odd).bit_length() for odd in (1, 3, 5, 9, 15))


def filtered(sound, response):
    """Applies `response`, a function from frequencies to gains, without shifting the phase."""
    count = sound.shape[-1]
    size = fft_size(count + 2048)
    return np.fft.irfft(np.fft.rfft(sound, size) * response(np.fft.rfftfreq(size, 1 / RATE)), size)[..., :count]


def band(centre, octaves):
    return lambda hz: np.exp(-0.5 * (np.log2((hz + 1) / centre) / octaves) ** 2)


def low_pass(cutoff):
    return lambda hz: 1 / np.sqrt(1 + (hz / cutoff) ** 4)


def faded(sound, attack, release):
    """Raises the start from silence and lowers the end to it, so that neither clicks."""
    sound = sound.copy()
    head, tail = sound[..., : samples(attack)], sound[..., -samples(release) :]
    head *= np.sin(np.linspace(0, np.pi / 2, head.shape[-1]))
    tail *= np.linspace(1, 0, tail.shape[-1]) ** 2
    return sound


@cache
def room_response(seconds):
    """The stereo echo of a click in a soft room that takes `seconds` to fall by 60 dB."""
    t = times(seconds)
    white = noise(2 * len(t), 1).reshape(2, -1)
    dark = filtered(white, band(700, 1.5)) * gain(-60 * t / seconds)
    bright = filtered(white, band(4500, 0.8)) * gain(-10 - 120 * t / seconds)
    return (dark + bright) * np.clip((t - 0.012) / 0.02, 0, 1)


def reverb(sound, seconds):
    """The stereo echo of a mono sound, as strong as the sound itself."""
    room = room_response(seconds)
    block = room.shape[1]
    size = fft_size(2 * block)
    spectrum = np.fft.rfft(room, size)
    echo = np.zeros((2, len(sound) + size))
    for start in range(0, len(sound), block):
        echo[:, start : start + size] += np.fft.irfft(np.fft.rfft(sound[start : start + block], size) * spectrum, size)
    echo = echo[:, : len(sound) + block]
    return echo * (rms(sound) / rms(echo) * np.sqrt(len(sound) / echo.shape[1]))


def wrapped(sound, count):
    """Folds what rings on after `count` samples back onto the start, as a loop hears it."""
    loop = np.zeros(sound.shape[:-1] + (count,))
    for start in range(0, sound.shape[-1], count):
        lap = sound[..., start : start + count]
        loop[..., : lap.shape[-1]] += lap
    return loop


def ear_weighting(hz):
    """A close fit to the K-weighting curve of ITU-R BS.1770."""
    shelf = np.sqrt((1 + 2.51 * (hz / 1680) ** 4) / (1 + (hz / 1680) ** 4))
    return shelf * hz**2 / (hz**2 + 38**2)


def window_loudness(mix, seconds):
    """LUFS of overlapping windows. A mono sound counts twice, since it plays on both speakers."""
    mix = np.atleast_2d(mix)
    padded = np.pad(mix, ((0, 0), (FRAME, FRAME)))
    taper = np.hanning(FRAME)
    weights = ear_weighting(np.fft.rfftfreq(FRAME, 1 / RATE)) ** 2 * 2 / (FRAME * np.sum(taper**2))
    windows = np.lib.stride_tricks.sliding_window_view(padded, FRAME, axis=1)[:, ::HOP]
    # A few frames at a time stay in the processor's cache, which is several times faster.
    batches = (np.fft.rfft(windows[:, first : first + 16] * taper) for first in range(0, windows.shape[1], 16))
    power = np.concatenate([np.sum(abs(batch) ** 2 * weights, axis=(0, 2)) for batch in batches]) * 2 / len(mix)
    frames = round(seconds * RATE / HOP)
    return -0.691 + 10 * np.log10(np.convolve(power, np.ones(frames) / frames) + 1e-12)


def music_loudness(mix):
    """The mean loudness of the passages that are not rests."""
    power = 10 ** (window_loudness(mix, 0.4) / 10)
    return 10 * np.log10(np.mean(power[power > power.mean() / 10]))


def effect_loudness(mix):
    """The loudness of the loudest fifth of a second, which is how the ear judges a short sound."""
    return window_loudness(mix, 0.2).max()


def limited(mix):
    """Rounds off the rare peaks above the knee, leaving room for the encoder to overshoot."""
    mix, over, room = mix.copy(), abs(mix) > PEAK_KNEE, PEAK_LIMIT - PEAK_KNEE
    mix[over] = np.sign(mix[over]) * (PEAK_KNEE + room * np.tanh((abs(mix[over]) - PEAK_KNEE) / room))
    return mix
