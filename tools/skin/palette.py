"""Colours shared by several pictures."""

NIGHT_TOP = "#111a2c"
NIGHT_MID = "#172742"
NIGHT_LOW = "#1c3556"
ACCENT = "#2f7de1"
CYAN = "#35d0f0"
GREEN = "#4ade80"
