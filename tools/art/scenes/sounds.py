"""Music, sound effects and voices of the game shell, under the names the game plays."""
from artlib import audio

FOLDERS = ("sounds", "voices")

# file name: words, for the praise and encouragement voices and any other spoken line.
VOICES = {
    "amzing.mp3": "Amazing!",
    "Excellent.mp3": "Excellent!",
    "GOOD_JOB.mp3": "Good job!",
    "owsome.mp3": "Awesome!",
    "perfect.mp3": "Perfect!",
    "Vary_Good.mp3": "Very good!",
    "Well_Done.mp3": "Well done!",
    "No.mp3": "No no!",
    "ohono.mp3": "Oh no!",
    "wrong_ans123.mp3": "Oops, not that one!",
    "girl-oops-try-again.mp3": "Oops! Try again!",
}


def effects(out):
    audio.effect(out, "tap button.mp3",
                 [["0.09", "sine", "520-980"], (["0.09", "square", "1400"], ["vol", "0.12"])],
                 fade=(0.002, 0.09, 0.06))
    audio.effect(out, "button_press.mp3",
                 [["0.16", "sine", "380-760"], (["0.16", "triangle", "760-1520"], ["vol", "0.3"])],
                 fade=(0.005, 0.16, 0.1))
    audio.effect(out, "popup_on.mp3",
                 [["0.5", "sine", "300-1300"], (["0.5", "pinknoise"], ["highpass", "1500", "vol", "0.25"])],
                 fade=(0.05, 0.5, 0.3))
    audio.effect(out, "Panel Entry.mp3",
                 [(["0.5", "pinknoise"], ["bandpass", "900", "2q"]), (["0.5", "sine", "700-250"], ["vol", "0.4"])],
                 fade=(0.08, 0.5, 0.35))
    audio.tune(out, "Pickup_Coin.mp3", bpm=800, reverb=False, bitrate=64, gain=-4.0,
               parts=[([("B5", 1), ("E6", 4)], "square", 0.0, 0.7)])
    audio.effect(out, "progress_bar.mp3",
                 [["0.5", "sine", "440-1760"], (["0.5", "triangle", "880-3520"], ["vol", "0.3"])],
                 fade=(0.02, 0.5, 0.2))
    audio.effect(out, "Jump.mp3",
                 [["0.4", "sine", "180-720"], (["0.4", "sine", "360-1440"], ["vol", "0.3"])],
                 fade=(0.0, 0.4, 0.25), effects=["tremolo", "18", "40"])
    audio.effect(out, "tool_particle.mp3",
                 [["0.45", "sine", "1760-2640"], (["0.45", "sine", "2637"], ["vol", "0.4", "tremolo", "14", "60"])],
                 fade=(0.0, 0.45, 0.35))
    audio.tune(out, "Tool Complete.mp3", bpm=400, reverb=True, bitrate=64,
               parts=[([("C6", 1), ("E6", 1), ("G6", 1), ("C7", 4)], "pluck", 0.0, 0.9)])
    audio.tune(out, "completion.mp3", bpm=220, reverb=True, bitrate=64,
               parts=[([("G5", 1), ("C6", 1), ("E6", 1), ("G6", 4)], "pluck", 0.0, 0.9),
                      ([(None, 3), (["C5", "E5", "G5"], 4)], "triangle", -8.0, 0.9)])
    audio.tune(out, "Sparkle.mp3", bpm=720, reverb=True, bitrate=64,
               parts=[([("E6", 1), ("G#6", 1), ("B6", 1), ("E7", 1), ("G#7", 1), ("B7", 4)], "sine", 0.0, 0.9)])
    audio.tune(out, "Title_Sound.mp3", bpm=200, reverb=True, bitrate=64,
               parts=[([("C5", 1), ("E5", 1), ("G5", 1), ("C6", 2), ("A5", 1), ("C6", 4)], "pluck", 0.0, 0.8),
                      ([("C4", 3), ("F4", 3), (["C4", "E4", "G4"], 4)], "triangle", -6.0, 0.9)])
    spin_ticks = []
    gap = 1.0
    total = 0.0
    while total < 5.6:
        spin_ticks.append(("A6", gap))
        total += gap * 60.0 / 600
        gap *= 1.075
    audio.tune(out, "Wheel Spin 3.mp3", bpm=600, reverb=False, bitrate=64,
               parts=[(spin_ticks, "pluck", 0.0, 0.15)])


# Background music: a gentle eight-bar loop in C major, 108 beats a minute.
MELODY = [("E5", 1), ("G5", 1), ("A5", 1), ("G5", 1), ("E5", 1), ("C5", 1), ("D5", 2),
          ("E5", 1), ("G5", 1), ("C6", 1), ("B5", 1), ("A5", 2), ("G5", 2),
          ("F5", 1), ("A5", 1), ("G5", 1), ("F5", 1), ("E5", 1), ("C5", 1), ("D5", 2),
          ("E5", 1), ("D5", 1), ("C5", 1), ("D5", 1), ("C5", 4)]
BASS = [("C3", 2), ("G3", 2), ("A2", 2), ("E3", 2), ("F2", 2), ("C3", 2), ("G2", 2), ("G3", 2),
        ("F2", 2), ("A2", 2), ("C3", 2), ("G2", 2), ("F2", 2), ("G2", 2), ("C3", 4)]
CHORDS = [(["C4", "E4", "G4"], 4), (["A3", "C4", "E4"], 4), (["F3", "A3", "C4"], 4), (["G3", "B3", "D4"], 4),
          (["F3", "A3", "C4"], 4), (["C4", "E4", "G4"], 4), (["F3", "A3", "C4"], 2), (["G3", "B3", "D4"], 2),
          (["C4", "E4", "G4"], 4)]


def music(out):
    audio.tune(out, "background_music.mp3", bpm=108, reverb=True, bitrate=80,
               parts=[(MELODY, "pluck", -3.0, 0.85), (BASS, "triangle", -9.0, 0.8), (CHORDS, "sine", -16.0, 0.95)])


def build(outs):
    effects(outs["sounds"])
    music(outs["sounds"])
    for name, words in sorted(VOICES.items()):
        audio.voice(outs["voices"], name, words)
