"""The crops that every figure shares, so that a layout made for one suits them all."""

from cast.body import GROUND
from draw import LAMP, box, clip, picture, place


def haloed(figure, width=1.8, colour="#FFE9BE", haze=0):
    """Puts a thin line of light round the silhouette, without which its dark outline is lost on the dark panels."""
    return (
        f'<filter id="halo" x="-20%" y="-20%" width="140%" height="140%" color-interpolation-filters="sRGB">'
        f'<feComponentTransfer in="SourceAlpha"><feFuncA type="linear" slope="4" intercept="-3"/></feComponentTransfer>'
        f'<feGaussianBlur stdDeviation="{width}"/>'
        f'<feComponentTransfer result="grown"><feFuncA type="linear" slope="5.5" intercept="-.15"/></feComponentTransfer>'
        f'<feFlood flood-color="{colour}"/><feComposite in2="grown" operator="in" result="edge"/>'
        f'<feGaussianBlur in="grown" stdDeviation="8" result="haze"/><feFlood flood-color="{LAMP}" flood-opacity="{haze}"/>'
        f'<feComposite in2="haze" operator="in"/>'
        f'<feMerge><feMergeNode/><feMergeNode in="edge"/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
        f'<g filter="url(#halo)">{figure}</g>'
    )


def resized(figure, size):
    """Scales a figure about its feet."""
    return place(figure, 0, GROUND * (1 - size), size)


def full_figure(figure, size=1):
    return picture(640, 800, resized(figure, size), view=(-320, -320, 640))


def close_up(width, figure):
    return picture(width, round(width * 0.56), figure, view=(-330, -170, 680))


def head_icon(figure, backdrop=""):
    return picture(192, 192, clip(box(-160, -172, 330, 330, 46), backdrop, figure), view=(-160, -172, 330))
