#!/usr/bin/env python3
"""Ticks of timer 5 (100 ms each) that each of N attacks in a row runs until its beam is gone,
from the scene's start values: the steps of scene/Timers.cpp case 5 and of the Home key, with
every float widened to double, the double constant added and the nearest float stored.
    attack_ticks.py N SETTLE   prints N lines: the ticks to wait for each attack
SETTLE ticks are added to each attack (and simulated): the wave shrinks back meanwhile."""
import struct
import sys


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def main():
    attacks, settle = int(sys.argv[1]), int(sys.argv[2])
    reach, ring = f32(0), [f32(0)] * 3
    length, growth, width = f32(0), f32(0.5), f32(0.1)
    bank, hits, mark = f32(40), f32(0), f32(0)

    def tick():
        nonlocal reach, length, growth, width, bank, hits
        if reach <= 0.5 and width > 0.01:
            reach = f32(reach + 0.04)
        for i, (limit, step) in enumerate(((0.55, 0.04), (0.65, 0.048), (0.75, 0.056))):
            if ring[i] <= limit:
                ring[i] = f32(ring[i] + step)
        if length < 5.8 and reach >= 0.45:
            length = f32(length + growth)
            growth = f32(growth + 0.05)
        if bank > 0.0 and length >= 0.6 and width > 0.0:
            bank = f32(bank - 8.0)
        if length >= 5.6 and width >= 0.0:
            width = f32(width - 0.02)
            hits = f32(hits + 1.0)
        if mark + 3.0 < hits and bank < 40.0:
            bank = f32(bank + 5.0)
        if hits > mark and reach >= 0.3:
            reach = f32(reach - 0.04)

    for _ in range(attacks):
        mark, length, width = hits, f32(0), f32(0.1)  # Home
        n = 0
        while width >= 0:  # the beam is drawn while its width is not negative
            tick()
            n += 1
        for _ in range(settle):
            tick()
        print(n + settle)


main()
