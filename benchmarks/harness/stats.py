"""Median and range of repeated measurements, and how they are written in the table."""

import statistics
from dataclasses import dataclass


@dataclass
class Spread:
    median: float
    low: float
    high: float
    runs: int

    @staticmethod
    def of(values):
        values = list(values)
        if not values:
            raise ValueError("no measurements")
        return Spread(statistics.median(values), min(values), max(values), len(values))

    def format(self, digits=1, unit=""):
        suffix = f" {unit}" if unit else ""
        return (
            f"{self.median:.{digits}f}{suffix} ({self.low:.{digits}f}–{self.high:.{digits}f}, "
            f"n={self.runs})"
        )


def ratio(program, anchor):
    """Program's median over the anchor's, or None when the anchor's is zero."""
    if anchor.median == 0:
        return None
    return program.median / anchor.median
