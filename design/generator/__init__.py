# SPDX-License-Identifier: GPL-3.0-or-later
"""The window design's generator, one job per module; window_design.py runs it."""
