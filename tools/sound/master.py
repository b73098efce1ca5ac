"""Takes one source all the way to its file."""

from . import dsp, effects, mp3, music
from .sources import SourceError


def loudness(source, mix):
    return dsp.music_loudness(mix) if source.is_music else dsp.effect_loudness(mix)


def write(source, path):
    render, encode = (music.render, mp3.encode_loop) if source.is_music else (effects.render, mp3.encode)
    try:
        mix = render(source.lines)
    except (SourceError, ValueError) as error:
        raise SourceError(f"{source.asset}: {error}") from None
    encode(dsp.limited(mix * dsp.gain(source.loudness - loudness(source, mix))), path)
