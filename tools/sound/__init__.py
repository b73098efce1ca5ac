"""Turns the scores and recipes in audio/ into mp3 files (see docs/sound.md)."""
