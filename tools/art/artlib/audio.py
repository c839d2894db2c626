"""Sounds: effects and music synthesised with sox, voices spoken by espeak-ng, all encoded to the mp3 names the
game plays. sox runs in its repeatable mode (-R), so rebuilt files are byte-identical.

Effects are described as layers of sox `synth` arguments; music as note lists; voices as text.

    audio.effect(out, "tap button.mp3", [["0.08", "sine", "880-1320"]], fade=(0.0, 0.08, 0.05))
    audio.tune(out, "background_music.mp3", bpm=112, parts=[(melody, "pluck", -6), (bass, "triangle", -12)])
    audio.voice(out, "Excellent.mp3", "Excellent!")
"""
import os
import subprocess
import tempfile

RATE = 44100
NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(note):
    """"A4" -> 440.0; "C#5", "Bb3" accepted."""
    name, rest = note[0], note[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    semitone = NOTE_INDEX[name] + shift + (int(rest) + 1) * 12
    return 440.0 * 2 ** ((semitone - 69) / 12.0)


def _sox(*args):
    subprocess.run(["sox", "-R", "-V1"] + [str(a) for a in args], check=True)


def _mix(files, path):
    """Mixes the wav files into one at path (a single file is only moved there)."""
    if len(files) > 1:
        _sox("-m", *files, path)
    else:
        os.replace(files[0], path)


def _encode(out, name, wav, bitrate, channels=1):
    with tempfile.TemporaryDirectory() as tmp:
        mp3 = os.path.join(tmp, "out.mp3")
        _sox(wav, "-r", RATE, "-c", channels, "-C", bitrate, mp3)
        with open(mp3, "rb") as f:
            out.write(name, f.read())


def effect(out, name, layers, fade=None, gain=-1.0, effects=(), bitrate=64):
    """Mix layers of `synth` arguments into one mono effect.

    layers: [[duration, wave, frequency or sweep, ...extra synth args]] or (args, layer_effects) pairs;
    fade: (in, total, out) seconds; gain: peak level in dB after normalising; effects: extra sox effects.
    """
    with tempfile.TemporaryDirectory() as tmp:
        files = []
        for i, layer in enumerate(layers):
            args, layer_effects = (layer if isinstance(layer, tuple) else (layer, []))
            path = os.path.join(tmp, f"layer{i}.wav")
            _sox("-n", "-r", RATE, "-c", 1, "-b", 16, path, "synth", *args, *layer_effects)
            files.append(path)
        mixed = os.path.join(tmp, "mix.wav")
        _mix(files, mixed)
        final = os.path.join(tmp, "final.wav")
        chain = list(effects)
        if fade:
            chain += ["fade", "q", fade[0], fade[1], fade[2]]
        _sox(mixed, final, *chain, "gain", "-n", gain)
        _encode(out, name, final, bitrate)


def _render_part(tmp, index, notes, bpm, wave, volume, release):
    """One melodic line: notes are (pitch or chord list or None for a rest, beats)."""
    beat = 60.0 / bpm
    files = []
    for n, (pitch, beats) in enumerate(notes):
        length = beats * beat
        path = os.path.join(tmp, f"p{index}_{n:04d}.wav")
        if pitch is None:
            _sox("-n", "-r", RATE, "-c", 1, "-b", 16, path, "trim", 0, "%.5f" % length)
        else:
            pitches = pitch if isinstance(pitch, (list, tuple)) else [pitch]
            synth = []
            for p in pitches:
                synth += ["%.5f" % length, wave, "%.3f" % frequency(p)]
            tones = []
            for k in range(len(pitches)):
                tone = os.path.join(tmp, f"p{index}_{n:04d}_{k}.wav")
                _sox("-n", "-r", RATE, "-c", 1, "-b", 16, tone, "synth", *synth[k * 3:k * 3 + 3],
                     "fade", "q", 0.01, "%.5f" % length, "%.5f" % min(release * length, length - 0.012))
                tones.append(tone)
            _mix(tones, path)
        files.append(path)
    line = os.path.join(tmp, f"part{index}.wav")
    _sox(*files, line, "vol", "%.3f" % (10 ** (volume / 20.0)))
    return line


def tune(out, name, bpm, parts, bitrate=96, reverb=True, gain=-2.0):
    """A music loop: parts are (notes, wave, volume dB[, release fraction]); all parts should last equally long."""
    with tempfile.TemporaryDirectory() as tmp:
        lines = []
        for i, part in enumerate(parts):
            notes, wave, volume = part[:3]
            release = part[3] if len(part) > 3 else 0.6
            lines.append(_render_part(tmp, i, notes, bpm, wave, volume, release))
        mixed = os.path.join(tmp, "mix.wav")
        _mix(lines, mixed)
        final = os.path.join(tmp, "final.wav")
        chain = ["reverb", 25, 50, 60] if reverb else []
        _sox(mixed, final, *chain, "channels", 1, "gain", "-n", gain)
        _encode(out, name, final, bitrate)


def voice(out, name, words, pitch=78, speed=150, voice_name="en-us+f3", bitrate=64):
    """A cheerful child-friendly voice line: a female espeak voice, raised pitch, lightly brightened."""
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        subprocess.run(["espeak-ng", "-v", voice_name, "-p", str(pitch), "-s", str(speed), "-a", "160",
                        "-w", raw, words], check=True)
        final = os.path.join(tmp, "final.wav")
        _sox(raw, "-r", RATE, final, "highpass", 120, "treble", 3, "pitch", 150, "pad", 0.03, 0.08,
             "gain", "-n", -1)
        _encode(out, name, final, bitrate)
