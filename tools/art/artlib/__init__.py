"""Shared kit of the art pipeline: palette, shapes, text, image files, atlases, skeletons, particles, fonts, sound."""
